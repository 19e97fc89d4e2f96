/*
 * Runs a lesson on its own clock: `update` moves the clock unless the controller is paused, then
 * evaluates the timeline, whose markers, added in the constructor, pause at the first steps and
 * miss steps that are still pending. The opening lies before time 0 on the same timeline.
 * `restart` winds the clock back to ahead of the timeline's start, and `dispose` takes the opening
 * and the header's mark off the screen.
 */
#include "Controllers/Lessons/VLLessonShowtimeRuntime.h"

#include "Components/Lessons/VLLessonPadSkinComponent.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Misc/VLLocalization.h"
#include "Timeline/VLPropertyPlayables.h"
#include "Timeline/VLTimelineVisualization.h"
#include "ui/Transition.h"

#include <algorithm>

namespace {

/// The pages of the opening's controller "animTrasition".
enum Opening { NoOpening, MinorOpening, MajorOpening };

} // namespace

VLLessonShowtimeRuntime::VLLessonShowtimeRuntime(VLLessonController& controller)
    : VLLessonInteractiveRuntime(controller, false),
      transitionComponent_(VLLessonController::createDecoration("transitionModalFinal")) {
    for (int step = 0; step < plan_->getNumSteps(); ++step) {
        if (plan_->getStep(step).isPageStep())
            continue;
        // There is one marker per step and not per group, as part of a group may have been pressed
        // by its limit; the pending check leaves those steps alone.
        addMarker(getStepMarkerName("miss", step), findMissTime(plan_->findGroupIndexOf(step)), [this, step] {
            if (isStepPending(step))
                miss(step);
        });
    }

    if (plan_->getLesson().isMinorShowtime())
        addShowtimeAnimation(MinorOpening, "animCommon");
    else
        addShowtimeAnimation(MajorOpening, "animTransition");

    addMarker("first_step_pause", plan_->getMeta().firstStepsTime, [this] {
        // After an early first press, nothing would end the pause.
        const auto& first = plan_->getMeta().firstSteps;
        if (std::all_of(first.begin(), first.end(), [this](int step) { return isStepPending(step); }))
            controller_.setPaused(true);
    });
    VLTimelineVisualization::saveAsSVG(timeline_, "showtimeTimeline");
}

// For a group at 10 s with an exit of 0.2 s, a limit of 10.4 stands, while one of 9.95 gives 10.1.
// Without an exit duration the limit is taken as it is.
float VLLessonShowtimeRuntime::findMissTime(int groupIndex) const {
    const VLLessonStepGroup& group = plan_->getGroup(groupIndex);
    const float limit = getEstimatedTimeLimitOf(groupIndex) - VLLessonController::MarkerLead;
    // In a fast passage the limit falls before the step. Never missed, it would block every step after it.
    return group.exitDuration > 0 && limit <= group.time ? group.time + group.exitDuration / 2 : limit;
}

void VLLessonShowtimeRuntime::addShowtimeAnimation(int index, const std::string& transitionName) {
    VLLocalization::localize(transitionComponent_, "title", "app.class.showtime");
    VLLocalization::localize(transitionComponent_, "subtitle",
                             index == MajorOpening ? "app.class.showtime_full_hint" : "app.class.showtime_hint");
    transitionComponent_->setVisible(false);
    controller_.getView()->addChild(transitionComponent_);

    // The sequence ends at 0, so a transition of 3 s runs from -3 to 0, before the clock reaches
    // the music's zero.
    VLSequence opening("majorSequence", -transitionComponent_->getTransition(transitionName)->getDuration(), 0);
    opening.addPlayable<VLVisibilityPlayable>(true, transitionComponent_);
    opening.addPlayable<VLControllerIndexPlayable>(transitionComponent_->getController("animTrasition"), index,
                                                   NoOpening);
    timeline_.enqueue(std::move(opening));
}

void VLLessonShowtimeRuntime::restart() {
    VLLessonInteractiveRuntime::restart();
    forgetSteps();
    started_ = true;
    // This must follow the base's restart, as `VLLessonRuntime::restart` puts the clock at the
    // plan's start, which would lose the time set aside for the opening.
    musicTime_ = timeline_.getStartTime() - VLLessonController::MarkerLead;
    timeline_.reset(musicTime_);
    VLFairyUtils::setControllerIndex(transitionComponent_, "animTrasition", NoOpening);
    setHeaderShowtimeValue(1);
    controller_.setPaused(false);
}

float VLLessonShowtimeRuntime::update(float frameTime) {
    // A pause holds the clock still, but both timelines are evaluated all the same, at an
    // unchanged time.
    if (!controller_.isPaused())
        musicTime_ += frameTime;
    timeline_.evaluate(musicTime_);
    plan_->getGlobalTimeline().evaluate(musicTime_);
    return getProgress();
}

// Clears the pressed step alone; the other steps of its group stay pending, each with its own miss
// marker.
void VLLessonShowtimeRuntime::onStepPressed(const VLLessonStepPressInfo& press, VLLessonInteraction&) {
    clearStep(press.stepIndex);
}

void VLLessonShowtimeRuntime::miss(int step) {
    dropStep(step);
    getSkinOf(step)->showMiss();
    // One long frame can pass both the first step and its limit.
    controller_.setPaused(false);
}

void VLLessonShowtimeRuntime::dispose() {
    VLLessonInteractiveRuntime::dispose();
    setHeaderShowtimeValue(0);
    transitionComponent_->removeFromParent();
}

void VLLessonShowtimeRuntime::setHeaderShowtimeValue(int value) {
    auto* header = VLFairyUtils::findChild<ui::Component>(controller_.getView(), "navigationSchool", false);
    VLFairyUtils::setControllerIndex(header, "showtime", value);
}
