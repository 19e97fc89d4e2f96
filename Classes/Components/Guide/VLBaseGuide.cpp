/*
 * Runs a list of steps one at a time on behalf of a scene. `show` brings up the first step, each
 * further `nextStepOrFinish` the next one, and the call after the last step finishes the guide.
 * Subclasses draw the steps through the hooks, which run before each step, after the first one and
 * at the end.
 */
#include "Components/Guide/VLBaseGuide.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Scenes/VLPadsScene.h"

VLBaseGuide::VLBaseGuide(VLPadsScene* scene) : scene_(scene), overlay_(engine::makeRef<ui::Component>()) {
    overlay_->setSize(scene_->getView()->getSize());
    scene_->getView()->addChild(overlay_);
}

VLBaseGuide::~VLBaseGuide() {
    overlay_->removeFromParent();
}

void VLBaseGuide::show() {
    VLAnalyticsEvent(getGuideType() + "_started").send();
    nextStepOrFinish();
    // An empty list has finished by now, and so has a guide whose step callbacks ran through to
    // the end.
    if (!finished_)
        didShow();
}

void VLBaseGuide::nextStepOrFinish() {
    if (finished_)
        return;
    if (stepIndex_ == steps.size())
        return finish();
    // Counted first: a step's callback may go on to the next step.
    const std::size_t index = stepIndex_++;
    currentStep_ = steps[index];
    willShowStep(index);
    steps[index]->show();
}

void VLBaseGuide::finish() {
    // Set before the hook and the callback run, so that a call from them back into `finish` or
    // `nextStepOrFinish` does nothing.
    if (std::exchange(finished_, true))
        return;
    VLAnalyticsEvent(getGuideType() + "_completed").send();
    willFinish();
    overlay_->removeFromParent();
    // Called through a copy, which stays valid even if the callback replaces `onFinished_` or
    // destroys the guide.
    if (const auto onFinished = onFinished_)
        onFinished();
}
