#pragma once

#include "Misc/VLLifetime.h"
#include "Scene/VLBaseScene.h"

struct VLPadsSplashSceneParams : VLBaseSceneParams {
    /// Runs when the splash has had its time.
    std::function<void()> completion;
};

/// A plain splash for a drum-pad app that decides by itself what follows.
class VLPadsSplashScene : public VLBaseScene {
public:
    /// Autoreleased; null when building fails.
    static VLPadsSplashScene* create(std::unique_ptr<VLPadsSplashSceneParams> params);

    std::string getPackageName() const override { return "Splash"; }
    std::string getViewName() const override { return "Main"; }
    std::vector<std::string> getDependenciesPackagesNames() const override { return {"Resources"}; }
    bool requiresBanner() override { return false; }

    void onEnterTransitionDidFinish() override;

private:
    VLLifetime lifetime_;
};
