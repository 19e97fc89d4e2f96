#pragma once

#include "Misc/VLEventBus.h"
#include "Scenes/VLPadsBaseScene.h"

class VLCategory;
class VLMenuCategoriesComponent;

namespace velmolib::Event {
struct KitSelected;
}

struct VLMenuSceneParams : VLBaseSceneParams {
    std::string categoriesComponentPath;
    std::string quitButtonPath = "btnQuit";
    /// Empty when the menu does not lead to the kit editor.
    std::string kitEditorButtonPath;
    std::string categoryKitListName = "componentCategory";
    bool showInterstitial = false;
};

/// The screen over the pads on which a kit is chosen. It refreshes the catalogue, and hands each
/// `velmolib::Event::KitSelected` to the strategy host.
class VLMenuScene : public VLPadsBaseScene {
public:
    /// Params of any other type than `VLMenuSceneParams` stand for default ones.
    bool initWithParams(std::unique_ptr<VLBaseSceneParams> params) override;

    /// The show-interstitial flag of the params, and false from then on.
    bool consumeInterstitial();

    // The category browser. Both do nothing in a view that has none.
    void updateCategoriesFromDb();
    void showCategory(VLCategory* category);

    /// Offers the privacy policy and the terms.
    void showAppInfo();

    void onEnter() override;

protected:
    virtual void linkComponents();
    /// Autoreleased, or null.
    virtual engine::Scene* createKitEditorScene() = 0;

    VLEventTokens tokens_;

private:
    VLMenuSceneParams& menuParams() const { return *getParams<VLMenuSceneParams>(); }
    void closeMenu();
    void openKitEditor();
    void onKitSelected(const velmolib::Event::KitSelected& event);
    void onCategoryClosed();

    VLMenuCategoriesComponent* categories_ = nullptr;
};
