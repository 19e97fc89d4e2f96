#pragma once

#include "Components/Menu/KRVSongTile.h"
#include "Controllers/KRV/KRVPreviewers.h"
#include "Misc/VLEventBus.h"
#include "UI/VLListHelper.h"

/// Shows kits as song tiles in a virtual list, plays the preview of one at a time, and keeps the options of one at
/// most open. Both follow the kit, wherever filtering or scrolling moves it.
class KRVSongTileList {
public:
    KRVSongTileList();

    /// Takes over the list "listSongs" of `owner`, and throws when there is none. `setUp` runs once for each tile
    /// object. The owner's controller "empty" is on page 1 while there are no kits.
    void bind(ui::Component* owner, std::function<void(KRVSongTile*)> setUp);

    const KRVKitList& getKits() const { return kits_; }
    /// Closes the options, and ends the preview of a kit that is no longer listed: nothing else could.
    void setKits(KRVKitList kits);
    void scrollToTop();

    /// Starts the tile's preview, which repeats, or stops it when it is under way.
    void playSound(KRVSongTile* tile);
    void stopSound() { previewer_.stop(); }

private:
    void draw(KRVSongTile* tile, KRVKit* kit, unsigned index);
    void toggleOptions(const KRVKit* kit);
    VLPreviewStatus statusOf(const KRVKit* kit) const;
    void onPreviewStatusChanged(const KRVKit* kit, VLPreviewStatus status);

    ui::Component* owner_ = nullptr;
    KRVKitList kits_;
    VLListHelper<KRVSongTile> list_;
    KRVTilesAudioPreviewer previewer_;
    const KRVKit* kitWithOptions_ = nullptr;
    VLEventTokens tokens_;
};
