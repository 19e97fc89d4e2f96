#pragma once

#include "Components/Menu/KRVSongCard.h"
#include "Models/VLCategory.h"
#include "UI/VLListHelper.h"

class KRVLibraryPreviewer;

/// A row of the library: a category's name, its kits as cards, and a button that shows them all in the search scene.
class KRVSongCategoryList : public VLFairyComponent {
public:
    /// `index` is the row's on its page, and the first half of its cards' preview keys.
    void setCategory(unsigned index, VLCategory* category);
    VLCategory* getCategory() const { return category_; }
    ui::List* getSongs() const { return songs_.getList(); }

    /// Does nothing for a card that is out of view; it asks the previewer when it comes back.
    void setCardStatus(unsigned cardIndex, VLPreviewStatus status);
    /// Not owned. May be null.
    void setPreviewer(const KRVLibraryPreviewer* previewer) { previewer_ = previewer; }
    void setOnPreviewRequested(KRVSongCard::Callback callback) { onPreviewRequested_ = std::move(callback); }
    void setOnClickCallback(KRVSongCard::Callback callback) { onClick_ = std::move(callback); }

protected:
    /// Throws when there is no list "listSongs".
    void onConstruct() override;

private:
    void itemRenderer(unsigned index, KRVSongCard* card);
    void seeAll();

    unsigned index_ = 0;
    engine::RefPtr<VLCategory> category_;
    KRVKitList kits_;
    VLListHelper<KRVSongCard> songs_;
    const KRVLibraryPreviewer* previewer_ = nullptr;
    KRVSongCard::Callback onPreviewRequested_;
    KRVSongCard::Callback onClick_;
};
