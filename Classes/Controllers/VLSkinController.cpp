/*
 * Takes a skin from a click in the list to the pads. A click leads, directly or through an ad, to
 * `setSkinName`, which marks, reports and stores the choice. The skin then goes on the pads at
 * once, or waits while they are held. The package of the skin that was worn before is unloaded
 * last.
 */
#include "Controllers/VLSkinController.h"

#include "Ads/VLAds.h"
#include "Analytics/VLAnalyticsEvent.h"
#include "Components/VLSkinListComponent.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLSkinManager.h"
#include "Misc/VLUserData.h"
#include "Scenes/VLPadsScene.h"
#include "ui/Package.h"

#include <utility>

namespace {

VLSkinManager& skins() {
    return *VLPadsAppManager::shared()->getSkinManager();
}

// The package was added once for every time that its skin was put on the pads.
void unloadPackage(const std::string& name) {
    for (int uses = ui::Package::getUseCount(name); uses > 0; --uses)
        ui::Package::remove(name);
}

} // namespace

void VLSkinController::init(std::unique_ptr<VLSkinControllerParams> params) {
    params_ = std::move(params);
    VLPadSkin* selected = skins().getSelectedSkin();
    if (selected) {
        // The skin that was restored at start-up does not carry the mark that the list shows yet.
        selected->setIsSelected(true);
        skins().replacePadSkins(params_->pads, selected);
    }
    if (params_->scene->findChild("modalSkins", skinList_))
        skinList_->setClickListener(lifetime_.guard([this](VLPadSkin* skin) { onSkinClicked(skin); }));
    refreshList();
}

void VLSkinController::onSkinClicked(VLPadSkin* skin) {
    // The name is kept, not the pointer, because the choice may wait for an ad; `setSkinName`
    // looks the skin up again.
    const auto choose = [this, name = skin->getName()] { setSkinName(name); };
    // A skin with a product id is chosen without an ad.
    if (!skin->getProductId().empty())
        return choose();

    const VLAds::Callback afterInterstitial = lifetime_.guard([choose](VLAdsResult result) {
        if (result != VLAdsResult::Shown)
            choose();
    });
    VLAds::shared()->showRewarded(lifetime_.guard([choose, afterInterstitial](VLAdsResult result) {
        // A completed ad gives the skin and a skipped one does not. `Shown` settles nothing here;
        // other results try an interstitial instead.
        if (result == VLAdsResult::Completed)
            choose();
        else if (result != VLAdsResult::Skipped && result != VLAdsResult::Shown)
            VLAds::shared()->showInterstitial(afterInterstitial);
    }));
}

void VLSkinController::setSkinName(const std::string& name) {
    VLPadSkin* skin = skins().getSkin(name);
    if (!skin)
        skin = skins().getSkin(skins().getDefaultSkinName());
    if (!skin)
        return;

    VLPadSkin* previous = skins().getSelectedSkin();
    if (previous)
        previous->setIsSelected(false);
    skins().setSelectedSkin(skin);
    VLAnalyticsEvent("skin_changed").set("skin_name", skin->getName()).send();
    VLUserData::shared()->setString(VLSkinManager::SelectedSkinKey, skin->getName(), true);

    if (!padsHeld_)
        return putOnPads(skin, previous);
    // Set by the first choice only: with A on the pads, choosing B and then C keeps A, the one to
    // unload later.
    if (!heldSkin_)
        heldSkin_ = previous;
    refreshList();
}

void VLSkinController::setPadsHeld(bool held) {
    padsHeld_ = held;
    // Tests whether a skin waits, not the pointer inside, which is null when the pads wore no
    // chosen skin.
    if (held || !heldSkin_)
        return;
    const VLPadSkin* worn = *std::exchange(heldSkin_, std::nullopt);
    if (VLPadSkin* chosen = skins().getSelectedSkin())
        putOnPads(chosen, worn);
}

void VLSkinController::putOnPads(VLPadSkin* skin, const VLPadSkin* worn) {
    skins().replacePadSkins(params_->pads, skin);
    if (params_->skinChangedHandler)
        params_->skinChangedHandler(skin);
    refreshList();

    // Comes after the new skin is on the pads. A shared package stays, as when the user goes back
    // to the skin that is still worn.
    if (worn && worn->getPackageName() != skin->getPackageName())
        unloadPackage(worn->getPackageName());
}

void VLSkinController::replacePadSkins(const std::string& package, const std::string& item) {
    for (VLPadComponent* cell : params_->pads)
        cell->setSkin(VLFairyUtils::create<VLPadSkinComponent>(package, item));
}

void VLSkinController::replacePadSkins(VLPadSkin* skin) {
    skins().replacePadSkins(params_->pads, skin);
}

void VLSkinController::refreshList() {
    if (skinList_)
        skinList_->setItems(skins().getSkins());
}
