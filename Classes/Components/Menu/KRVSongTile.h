#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Misc/VLEvent.h"
#include "Models/KRVKit.h"

/// A kit as a row of a list: a cover that may be a preview button, a name, and options that hold a trash button.
class KRVSongTile : public VLFairyComponent {
public:
    /// Invoked with the tile's index and its kit.
    using Event = VLEvent<unsigned, KRVKit*>;

    void setKit(KRVKit* kit, unsigned index);
    KRVKit* getKit() const { return kit_; }
    unsigned getKitIndex() const { return index_; }

    Event& getOnClicked() { return onClicked_; }
    /// Its listeners run once the kit's files are gone and it has left the recent kits.
    Event& getOnDeleted() { return onDeleted_; }
    Event& getOnShowMoreOptions() { return onShowMoreOptions_; }
    /// Only while `hasPreview`; otherwise the cover is a part of the tile like any other.
    Event& getOnThumbnailClicked() { return onThumbnailClicked_; }

    void setPlaying(bool playing);
    void setWaitingForPreview(bool waiting);
    /// Opens or closes the options.
    void showMoreOptions(bool open);
    /// Shows or hides the button that opens them.
    void setShowMoreOptions(bool shown);
    void setActivePreview(bool active);
    bool hasPreview() const;
    /// A tile looks the same while its list loads.
    void setLoading(bool) {}

protected:
    void onConstruct() override;

private:
    void bindButton(const std::string& path, Event& event);

    ui::Component* thumb_ = nullptr;
    engine::RefPtr<KRVKit> kit_;
    unsigned index_ = 0;
    Event onClicked_;
    Event onDeleted_;
    Event onShowMoreOptions_;
    Event onThumbnailClicked_;
};
