/*
 * Sets up the app's root scene, which shows no banner and draws on the Resources package.
 * getCustomComponents supplies the legal links, while the texts and the animation state wait for
 * onEnter.
 */
#pragma once

#include "Scene/VLAppSplashScene.h"

/// The app's first screen.
class VLSplashScene : public velmolib::VLAppSplashScene {
public:
    /// Autoreleased; null when building fails.
    static VLSplashScene* create(std::unique_ptr<VLBaseSceneParams> params);

    std::string getSafeAreaViewName() const override { return {}; }
    std::string getBannerAreaViewName() const override { return {}; }
    std::vector<std::string> getDependenciesPackagesNames() const override { return {"Resources"}; }
    VLCustomComponents getCustomComponents() override;
    bool requiresBanner() override { return false; }
    bool isRoot() const override { return true; }

    void onEnter() override;
};
