#pragma once

#include "Misc/VLLifetime.h"
#include "Scene/VLBaseScene.h"

namespace velmolib {

/// Shows itself for a fixed time, finds out once whether consent is needed, and gives way to the consent scene or to
/// the app's initial scene.
class VLAppSplashScene : public VLBaseScene {
public:
    void onEnter() override;

protected:
    virtual void advanceToNextScene();
    /// In seconds.
    virtual float getSplashTime() const { return 2.5f; }
    void onSplashAnimationEnded();

private:
    void checkConsentRequirement();

    VLLifetime lifetime_;
};

} // namespace velmolib
