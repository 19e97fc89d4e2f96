#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Misc/VLLifetime.h"

struct VLGuideAnimationStep;
struct VLGuideMessageStep;

/// A guide's message box: the text "n121" under the arrow "n120".
class VLGuideMessageComponent : public VLFairyComponent {
public:
    /// Places the box below the step's target and inside the safe area, or in the middle when there is none.
    void config(const VLGuideMessageStep& step);
};

/// A guide's hand.
class VLGuideAnimationComponent : public VLFairyComponent {
public:
    void config(const VLGuideAnimationStep& step);

private:
    VLLifetime lifetime_;
};

/// Goes on when it is clicked anywhere.
class VLGuideTutorialComponent : public VLFairyComponent {
public:
    virtual const std::function<void()>& getContinueHandler() const { return onContinue_; }
    virtual void setContinueHandler(std::function<void()> handler) { onContinue_ = std::move(handler); }

protected:
    void onConstruct() override;

private:
    std::function<void()> onContinue_;
};
