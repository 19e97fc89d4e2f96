#include "Components/Menu/KRVSongTileList.h"

#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "ui/Scroller.h"

#include <algorithm>

namespace {

void showStatus(KRVSongTile* tile, VLPreviewStatus status) {
    tile->setPlaying(status == VLPreviewStatus::Playing);
    tile->setWaitingForPreview(status == VLPreviewStatus::Downloading);
}

} // namespace

KRVSongTileList::KRVSongTileList()
    : previewer_([this](KRVTilesAudioPreviewer::Key key, VLPreviewStatus status) {
          onPreviewStatusChanged(key.second, status);
      }) {}

void KRVSongTileList::bind(ui::Component* owner, std::function<void(KRVSongTile*)> setUp) {
    owner_ = owner;
    list_.bind(owner, "listSongs");
    list_.onInit = [this, setUp = std::move(setUp)](KRVSongTile* tile) {
        tokens_.listen(tile->getOnThumbnailClicked(), [this, tile](unsigned, KRVKit*) { playSound(tile); });
        tokens_.listen(tile->getOnShowMoreOptions(), [this](unsigned, KRVKit* kit) { toggleOptions(kit); });
        setUp(tile);
    };
    const auto renderer = list_.withDataRenderer(kits_);
    renderer->itemRenderer = [this](KRVSongTile* tile, auto* kit, int index) { draw(tile, *kit, index); };
    renderer->emptyRenderer = [](KRVSongTile* tile, int) { tile->setLoading(true); };
}

void KRVSongTileList::setKits(KRVKitList kits) {
    kits_ = std::move(kits);
    kitWithOptions_ = nullptr;
    const KRVKit* previewed = previewer_.getCurrentKey().second;
    if (previewed && std::find(kits_.begin(), kits_.end(), previewed) == kits_.end())
        stopSound();
    list_.setNumItems(kits_.size());
    VLFairyUtils::setControllerIndex(owner_, "empty", kits_.empty());
}

void KRVSongTileList::scrollToTop() {
    list_.getList()->getScroller()->setPosition(0);
}

void KRVSongTileList::draw(KRVSongTile* tile, KRVKit* kit, unsigned index) {
    tile->setLoading(false);
    tile->setKit(kit, index);
    tile->showMoreOptions(kit == kitWithOptions_);
    showStatus(tile, statusOf(kit));
}

void KRVSongTileList::toggleOptions(const KRVKit* kit) {
    kitWithOptions_ = kit == kitWithOptions_ ? nullptr : kit;
    list_.refresh();
}

void KRVSongTileList::playSound(KRVSongTile* tile) {
    KRVKit* kit = tile ? tile->getKit() : nullptr;
    if (!kit)
        return;
    if (statusOf(kit) != VLPreviewStatus::Idle)
        return stopSound();
    previewer_.play({tile->getKitIndex(), kit}, kit->getSoundtrackUrl(),
                    KRVPadsAppManager::shared()->getPathResolver()->getSoundtrackPath(kit));
}

VLPreviewStatus KRVSongTileList::statusOf(const KRVKit* kit) const {
    const auto key = previewer_.getCurrentKey();
    return key.second == kit ? previewer_.statusOf(key) : VLPreviewStatus::Idle;
}

void KRVSongTileList::onPreviewStatusChanged(const KRVKit* kit, VLPreviewStatus status) {
    if (!kit)
        return;
    for (const auto& row : list_.getList()->getChildren()) {
        if (auto* tile = row->as<KRVSongTile>(); tile && tile->getKit() == kit)
            showStatus(tile, status);
    }
}
