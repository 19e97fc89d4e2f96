/*
 * Drives the ring in two ways: setProgress() poses one transition by hand as the moment
 * approaches, while playTappable() and playEnd() let others run by themselves. onConstruct() looks
 * up the parts that the other methods use, so it has to run before them.
 */
#include "Components/Lessons/VLLessonStepComponent.h"

#include "Fairy/VLFairyUtils.h"
#include "ui/Controller.h"
#include "ui/Image.h"
#include "ui/Transition.h"

namespace {

constexpr const char* Filling = "animationCircle";
constexpr const char* Tappable = "animationTappable";
constexpr const char* End = "animationCircleEnd";

// Green stands for every colour without a case of its own.
const char* colorPage(VLPad::Color color) {
    switch (color) {
    case VLPad::Color::Blue: return "blue";
    case VLPad::Color::Pink: return "pink";
    case VLPad::Color::Orange: return "orange";
    default: return "green";
    }
}

} // namespace

void VLLessonStepComponent::onConstruct() {
    ui::Component::onConstruct();
    lessonAnimation_ = getTransition(Filling);
    colors_ = getController("colors");
    fill_ = VLFairyUtils::findChild<ui::Image>(this, "n13", false);
    for (const char* name :
         {"icnBlurCenterWhite", "icnBlurWhite", "icnBlurShadow", "icnCircleWhite", "icnCircleWhiteFx"}) {
        // Only lights that exist are collected, so hide() needs no null checks.
        if (ui::Object* light = findDescendant(name))
            lights_.push_back(light);
    }
}

void VLLessonStepComponent::setProgress(float progress) {
    if (fill_)
        fill_->setFillAmount(progress);
    // Progress is scaled to a time on the transition: 0.25 of one that lasts 2 seconds poses it at
    // 0.5.
    lessonAnimation_->pose(progress * lessonAnimation_->getDuration());
}

void VLLessonStepComponent::setColor(VLPad::Color color) {
    if (colors_)
        colors_->setSelectedPage(colorPage(color));
}

void VLLessonStepComponent::playTappable(std::function<void()> done) {
    // A step that follows the last one closely has had no time to fill its ring.
    setProgress(1);
    getTransition(Tappable)->play(std::move(done));
}

void VLLessonStepComponent::playEnd() {
    getTransition(End)->play();
}

void VLLessonStepComponent::dismiss() {
    // Stopped before the reset, so that the running transition does not go on changing the ring
    // that is being emptied.
    getTransition(Tappable)->stop();
    setProgress(0);
    hide();
}

void VLLessonStepComponent::hide() {
    for (ui::Object* light : lights_)
        light->setAlpha(0);
}

void VLLessonStepComponent::clear() {
    for (const char* name : {Filling, Tappable, "animationCircleBPM", End})
        getTransition(name)->stop();
}
