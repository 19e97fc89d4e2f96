#pragma once

#include "Components/Guide/VLGuideStep.h"

namespace ui {
class Component;
}
class VLPadsScene;

/// A sequence of steps drawn over the play screen, which must outlive it. Engine thread only.
class VLBaseGuide {
public:
    explicit VLBaseGuide(VLPadsScene* scene);
    VLBaseGuide(const VLBaseGuide&) = delete;
    VLBaseGuide& operator=(const VLBaseGuide&) = delete;
    virtual ~VLBaseGuide();

    void show();
    /// Does nothing once the guide has finished.
    void nextStepOrFinish();
    void finish();

    virtual void onGuideFinished(std::function<void()> callback) { onFinished_ = std::move(callback); }
    /// Begins the names of the guide's analytics events.
    virtual std::string getGuideType() const { return "first_guide"; }

    /// Filled by whoever makes the guide, before `show`.
    std::vector<engine::RefPtr<VLGuideStep>> steps;

protected:
    virtual void willShowStep(std::size_t /*index*/) {}
    /// After the first step was laid out, unless the guide has finished by then.
    virtual void didShow() {}
    virtual void willFinish() {}

    VLPadsScene* scene_;
    /// Null before the first step.
    engine::RefPtr<VLGuideStep> currentStep_;

private:
    engine::RefPtr<ui::Component> overlay_;
    std::size_t stepIndex_ = 0;
    bool finished_ = false;
    std::function<void()> onFinished_;
};
