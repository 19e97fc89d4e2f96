#pragma once

#include "Scene/VLBaseScene.h"

struct VLGdprSceneParams : VLBaseSceneParams {
    std::string acceptButtonPath;
    std::string notAcceptButtonPath;
};

/// Asks once for consent to personalised data use, stores the answer and gives way to the app's initial scene.
class VLGdprScene : public VLBaseScene {
public:
    /// Autoreleased; null when building fails.
    static VLGdprScene* create(std::unique_ptr<VLGdprSceneParams> params);

    bool initWithParams(std::unique_ptr<VLBaseSceneParams> params) override;
    Fonts getCustomFonts() const override;
    VLCustomComponents getCustomComponents() override;
    bool requiresBanner() override { return false; }
    bool isRoot() const override { return true; }

    /// Only the first answer counts.
    void continueScene(bool consent);

private:
    void linkComponents();
    void quitScene();
};
