#pragma once

#include "Misc/VLEvent.h"
#include "Misc/VLLifetime.h"
#include "Scene/VLBaseScene.h"

struct VLWalkthroughSceneParams : VLBaseSceneParams {
    /// Runs once, with false, when the walkthrough ends.
    std::function<void(bool)> completion;
    int firstPage = 0;
};

/// The first start's few pages about the app.
class VLWalkthroughScene : public VLBaseScene {
public:
    /// Autoreleased; null when building fails.
    static VLWalkthroughScene* create(std::unique_ptr<VLWalkthroughSceneParams> params);

    bool initWithParams(std::unique_ptr<VLBaseSceneParams> params) override;
    Fonts getCustomFonts() const override;
    std::vector<std::string> getDependenciesPackagesNames() const override { return {"GlobalComponents"}; }
    bool requiresBanner() override { return false; }

    /// Only the first request counts.
    void quitScene();
    void onExitTransitionDidStart() override;

private:
    void linkComponents();
    void showWalkthrough();
    void showPage(int index);

    VLEvent<> onClose_;
    VLLifetime lifetime_;
};
