/*
 * Gives the lesson modes their common ground: a clock, a timeline for markers, and the way from a
 * step index through the plan to the controller's pad, skin and ring. `restart` sets the clock to
 * the plan's start but leaves the timeline alone, so a mode that runs one must reset it itself.
 */
#include "Controllers/Lessons/VLLessonRuntime.h"

#include "Components/Lessons/VLLessonPadSkinComponent.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Fairy/VLComponentPool.h"
#include "Fairy/VLFairyUtils.h"

#include <stdexcept>

VLLessonRuntime::VLLessonRuntime(VLLessonController& controller)
    : controller_(controller), plan_(controller.getPlan()) {}

void VLLessonRuntime::restart() {
    musicTime_ = plan_->getStartTimeInSeconds();
    controller_.setIndicatorActive(plan_->isBallInUse());
    controller_.getBeatBall()->setScale(1, 1);
}

void VLLessonRuntime::exit() {
    controller_.getImpactPool()->claimAll();
}

std::string VLLessonRuntime::getStepMarkerName(const std::string& name, int step) const {
    // The index keeps names apart when two steps use the same pad.
    return name + "-" + std::to_string(step) + "@" + std::to_string(plan_->getStep(step).pad);
}

void VLLessonRuntime::addMarker(std::string name, float time, std::function<void()> action) {
    // The marker can fire again when the clock runs back, so an action must bear being run more
    // than once.
    timeline_.addMarker(
        std::move(name), time, [action = std::move(action)](float, float) { action(); }, VLMarker::Both);
}

VLLessonStepComponent* VLLessonRuntime::getRingOf(int step) const {
    // The ring can be missing until the skin has entered the scene, so callers must not ask before
    // that; they never get null.
    if (VLLessonStepComponent* ring = getSkinOf(step)->getStepComponent())
        return ring;
    throw std::runtime_error("Unable to find step component."
                             "This usually happens because onEnter was not yet called in VLLessonPadSkinComponent."
                             "It usually is not called because we tried to initialize school mode too fast and we're "
                             "not in the scene yet.");
}

VLLessonPadSkinComponent* VLLessonRuntime::getSkinOf(int step) const {
    return controller_.getSkinOf(plan_->getStep(step));
}

VLPadComponent* VLLessonRuntime::getPadOf(int step) const {
    return controller_.getPadOf(plan_->getStep(step));
}

void VLLessonRuntime::showListened(bool listened) const {
    auto* slider =
        VLFairyUtils::findChild<ui::Component>(controller_.getView(), "navigationSchool.progressSlider", false);
    VLFairyUtils::setControllerIndex(slider, "colorMiddleCircle", listened ? 1 : 0);
}
