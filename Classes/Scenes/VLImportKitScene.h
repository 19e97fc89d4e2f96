#pragma once

#include "API/VLPendingRequest.h"
#include "Models/VLUserKit.h"
#include "Scenes/VLPadsBaseScene.h"

namespace ui {
class TextInput;
}
class VLKitComponent;

/// The defaults describe the shipped package.
struct VLImportKitSceneParams : VLBaseSceneParams {
    VLImportKitSceneParams();

    std::string closeButtonName = "btnClose";
    std::string urlInputPath = "link";
    std::string importButtonName = "btnImport";
    /// The child is a `VLKitComponent`, which an earlier scene has bound: the play screen binds the shipped one.
    std::string kitComponentName = "kit";
    /// The kit to start with; may be empty.
    std::string importKitId;
};

/// Fetches the user kit that a pasted share link names, and adds it to the user's kits.
class VLImportKitScene : public VLPadsBaseScene {
public:
    /// False when `params` are not `VLImportKitSceneParams`.
    bool initWithParams(std::unique_ptr<VLBaseSceneParams> params) override;
    /// Null shows none.
    void setKit(VLUserKit* kit);
    void quitScene() { closeScene(); }

private:
    void linkComponents();
    void onURLChanged();
    void importKit();

    ui::TextInput* urlInput_ = nullptr;
    VLKitComponent* kitCell_ = nullptr;
    engine::RefPtr<VLUserKit> kit_;
    VLPendingRequest request_;
};
