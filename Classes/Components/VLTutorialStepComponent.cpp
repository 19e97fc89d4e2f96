/*
 * Drives one marker's "animTutorialIn" transition and its colour. Setting a step or colour resets
 * `currentTime_`, `setAnimationProgress` moves it, and `playAnimation` starts from it.
 */
#include "Components/VLTutorialStepComponent.h"

#include "Components/VLPadSkinComponent.h"
#include "ui/Controller.h"
#include "ui/Transition.h"

#include <stdexcept>

void VLTutorialStepComponent::onConstruct() {
    ui::Component::onConstruct();
    setTouchable(false);
    fall_ = getTransition("animTutorialIn");
    colors_ = getController("colors");
    if (!fall_ || !colors_)
        throw std::runtime_error("A step marker needs the transition 'animTutorialIn' and the controller 'colors'.");
    // Without a label at zero or later, the default length of 1.4 seconds stays.
    if (const float end = fall_->getLabelTime("end"); end >= 0)
        endTime_ = end;
}

void VLTutorialStepComponent::setStep(VLTutorialStep* step) {
    setStepColor(step->getColor());
    // Assigned last, because `setStepColor` sets `step_` to null.
    step_ = step;
}

void VLTutorialStepComponent::setStepColor(VLPad::Color color) {
    step_ = nullptr;
    currentTime_ = 0;
    const std::string page = VLPadSkinComponent::getColorPage(color);
    // A colour without a page falls back to green, as does `None`.
    colors_->setSelectedPage(page.empty() || color == VLPad::Color::None ? "green" : page);
}

void VLTutorialStepComponent::playAnimation(std::function<void()> done) {
    fall_->play(1, currentTime_, endTime_, std::move(done));
}

void VLTutorialStepComponent::stopAnimation() {
    fall_->stop();
}

void VLTutorialStepComponent::setAnimationProgress(float progress) {
    // With an end time of 1.4, a progress of 0.5 gives 0.7, and `playAnimation` then plays from
    // 0.7 to 1.4.
    currentTime_ = endTime_ * progress;
    fall_->pose(currentTime_);
}

void VLTutorialStepComponent::pause() {
    fall_->setPaused(true);
}

void VLTutorialStepComponent::resume() {
    fall_->setPaused(false);
}
