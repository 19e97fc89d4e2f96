#pragma once

#include "Components/VLPadComponent.h"
#include "Misc/VLLifetime.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class VLPadSkin;
class VLPadsScene;
class VLSkinListComponent;

struct VLSkinControllerParams {
    /// Runs when a skin has been chosen and is on the pads; may be empty.
    std::function<void(VLPadSkin*)> skinChangedHandler;
    VLPadCells pads;
    /// The controller's owner.
    VLPadsScene* scene = nullptr;
};

/// Puts skins on the pad cells, remembers the chosen one and drives the skins list. Engine thread only.
class VLSkinController {
public:
    /// Fills the scene's skins list, when it has one, and puts the selected skin on the pads.
    void init(std::unique_ptr<VLSkinControllerParams> params);

    /// Chooses a skin for this and later runs of the app. An unknown name chooses the default skin.
    void setSkinName(const std::string& name);

    /// A running lesson needs its own skin on the pads. While they are held, a chosen skin waits until they are let go.
    void setPadsHeld(bool held);
    bool arePadsHeld() const { return padsHeld_; }

    /// Both dress the pads without changing the chosen skin.
    void replacePadSkins(const std::string& package, const std::string& item);
    void replacePadSkins(VLPadSkin* skin);

private:
    void onSkinClicked(VLPadSkin* skin);
    /// `worn` is the skin that was on the pads until now.
    void putOnPads(VLPadSkin* skin, const VLPadSkin* worn);
    void refreshList();

    std::unique_ptr<VLSkinControllerParams> params_;
    VLSkinListComponent* skinList_ = nullptr;
    bool padsHeld_ = false;
    /// Set while a skin chosen over held pads waits: the one that they still wear, which may be none.
    std::optional<const VLPadSkin*> heldSkin_;
    VLLifetime lifetime_;
};
