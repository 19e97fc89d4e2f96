/*
 * Shows the recently played kits as tiles and passes a tapped one to the app strategy. The tiles
 * are bound before the first reload, and a deletion reloads the list. Entering the page reports it
 * to the analytics, and leaving it silences the tiles.
 */
#include "Components/Menu/KRVMySongsPage.h"

#include "Managers/KRV/KRVAnalytics.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLLocalization.h"
#include "Scenes/KRV/KRVRecordingListScene.h"
#include "Scenes/KRV/KRVSearchScene.h"
#include "Strategies/KRV/KRVAppStrategy.h"

namespace {

constexpr const char* PageName = "my_songs";

} // namespace

void KRVMySongsPage::onConstruct() {
    VLFairyComponent::onConstruct();
    setText("Recent Kits");
    tiles_.bind(this, [this](KRVSongTile* tile) {
        tokens_.listen(tile->getOnClicked(), [this](unsigned, KRVKit* kit) { choose(kit); });
        tokens_.listen(tile->getOnDeleted(), [this](unsigned, KRVKit*) { reloadRecentKits(); });
    });
    reloadRecentKits();

    // The kits are read at the click, so the search opens with those of the latest reload.
    bindClick("btnTitle", [this] { KRVSearchScene::open(tiles_.getKits()); });
    bindClick("btnMyRecording", KRVRecordingListScene::open);

    VLLocalization::localizeTextField(this, "btnTitle.title", "app.general.see_all");
    VLLocalization::localizeTextField(this, "btnMyRecording.n25", "app.general.my_recordings");
    VLLocalization::localizeTextField(this, "title", "app.general.recently_played");
    VLLocalization::localizeTextField(this, "empty.title", "app.menu.my_songs.empty");
    VLLocalization::localizeTextField(this, "empty.message", "app.menu.my_songs.empty_hint");
}

void KRVMySongsPage::reloadRecentKits() {
    const auto* app = KRVPadsAppManager::shared();
    VLKitList recent;
    // The ids are looked up in the order in which the app lists them; among() then narrows the
    // result to the KRVKit type that the tiles take.
    for (const std::string& id : app->getRecentKits())
        recent.emplace_back(app->getDatabase()->getKit(id));
    tiles_.setKits(KRVKit::among(recent));
}

void KRVMySongsPage::choose(KRVKit* kit) {
    // PageName serves as origin and category here and as the page's name in onEnter(), so changing
    // it changes all three.
    KRVPadsAppManager::shared()->getAppStrategy()->onKitSelected(
        {.kit = kit, .component = this, .origin = PageName, .parameters = {{"category_name", PageName}}});
}

void KRVMySongsPage::onEnter() {
    VLFairyComponent::onEnter();
    KRVAnalytics::pageSelected(PageName);
}

void KRVMySongsPage::onExit() {
    VLFairyComponent::onExit();
    // Otherwise a preview could go on playing with its tile out of sight.
    tiles_.stopSound();
}
