/*
 * Runs the seasonal offer on the play screen. loadKit shows the modal through createLiveOpsModal;
 * accepting it opens the menu on the season's category and sets a flag, which the next loadKit
 * uses up to switch the skin. Closing the modal records that it was shown and, if asked, that it
 * should be tried again.
 */
#include "Components/VLLOModalComponent.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/VLAppEvents.h"
#include "Managers/VLSkinManager.h"
#include "Misc/VLLocalization.h"
#include "Scenes/KRV/KRVPadsScene.h"

namespace {

constexpr const char* ContentLoader = "n1";

void setLiveOpsTexts(VLFairyComponent* modal) {
    const std::pair<const char*, std::string> texts[] = {
        {"n20", "- " + VLLocalization::get("app.liveops.get_new_halloween_skin_free")},
        {"n21", "- " + VLLocalization::get("app.liveops.access_halloween_songs_playlist")},
        {"n23.n24", VLLocalization::get("app.liveops.no_thanks")},
        {"n24.n26", VLLocalization::get("app.liveops.yes_sure")}};
    for (const auto& [path, text] : texts) {
        // A path that finds no child is skipped, and the other texts are still set.
        if (auto* child = VLFairyUtils::getGLoaderChild(modal, ContentLoader, path))
            child->setText(text);
    }
}

} // namespace

// Runs when the skin controller is made and again from loadKit, so the button's visibility is
// worked out anew each time.
void KRVPadsScene::registerLiveOpsSkins() {
    auto* app = KRVPadsAppManager::shared();
    VLPadSkinList skins;
    app->addLiveOpsSkins(skins);
    for (VLPadSkin* skin : skins)
        app->getSkinManager()->addSkin(skin);

    // Outside a season there is one skin, and so nothing to choose.
    getChild("navigationBar.btnNavSkin")->setVisible(app->getSkinManager()->getSkins().size() > 1);
}

void KRVPadsScene::createLiveOpsModal(const std::string& seasonName) {
    VLLOModalComponentParams params;
    params.loaderName = ContentLoader;
    params.transitionName = "animdShowModal";
    params.controllerName = "startAnimation";
    params.actionButtonName = "n24";
    params.closeButtonName = "n23";
    params.onConstructed = setLiveOpsTexts;
    params.action = lifetime_.guard([this, seasonName] { openLiveOpsSongs(seasonName); });
    params.onClose =
        lifetime_.guard([this](VLLOModalComponent* modal, bool retry) { closeLiveOpsModal(modal, retry); });
    // Installed before the modal is created below, so that the new component is built with these
    // params.
    bindItem<VLLOModalComponent>("ui://GlobalComponents/componentLiveOps", params).install();

    liveOpsModal_ = VLFairyUtils::create<VLLOModalComponent>("GlobalComponents", "componentLiveOps");
    VLPadsScene::createLiveOpsModal(seasonName);
}

void KRVPadsScene::openLiveOpsSongs(const std::string& seasonName) {
    runOnceUntilExit([&] {
        openMenu(false);
        auto* app = KRVPadsAppManager::shared();
        app->setLoadLOSkinWithLOKit(true);
        // Posted after openMenu, so that a menu made by that call can already be listening.
        VLEventBus::shared()->post(
            velmolib::Event::CategorySelected{app->getDatabase()->getCategoryByName(seasonName)});
    });
}

void KRVPadsScene::closeLiveOpsModal(VLLOModalComponent* modal, bool retry) {
    // The modal kept by the scene is preferred; the one passed in is used when the scene holds
    // none.
    getView()->removeChild(liveOpsModal_ ? liveOpsModal_.get() : modal);
    auto* app = KRVPadsAppManager::shared();
    app->setHasShowedLiveOpsModal();
    if (retry)
        app->setRetryLiveOps();
}
