#pragma once

#include "Models/VLTutorialStep.h"
#include "ui/Component.h"

#include <functional>

/// The marker that closes in on a pad while a tutorial step comes due. It takes no touches.
class VLTutorialStepComponent : public ui::Component {
public:
    /// Both rewind the fall.
    void setStep(VLTutorialStep* step);
    void setStepColor(VLPad::Color color);
    VLTutorialStep* getStep() const { return step_.get(); }

    /// Plays the rest of the fall.
    void playAnimation(std::function<void()> done);
    /// Abandons the fall; its `done` never runs.
    void stopAnimation();
    /// Freezes the fall at `progress`, 0 to 1.
    void setAnimationProgress(float progress);
    /// Seconds into the fall at which `playAnimation` starts.
    float getCurrentTime() const { return currentTime_; }
    void pause();
    void resume();

protected:
    void onConstruct() override;

private:
    ui::Transition* fall_ = nullptr;
    float endTime_ = 1.4f;
    float currentTime_ = 0.0f;
    ui::Controller* colors_ = nullptr;
    engine::RefPtr<VLTutorialStep> step_;
};
