#pragma once

#include "Components/Menu/KRVMenuPage.h"
#include "Components/Menu/KRVSongCategoryList.h"
#include "Controllers/KRV/KRVPreviewers.h"

#include <map>

/// The menu's library page: one row of song cards for each category of the feed, read anew whenever the page enters.
/// Only the rows and cards in view exist. A chosen card posts `velmolib::Event::KitSelected`.
class KRVSongLibraryComponent : public VLFairyComponent, public KRVMenuPage {
public:
    KRVSongLibraryComponent();

    KRVNavigationHeader::TrailingMode getTrailingMode() const override { return KRVNavigationHeader::Search; }
    std::string getTitle() const override { return "app.screen.import_sound.library"; }

protected:
    /// Throws when there is no list "list".
    void onConstruct() override;
    void onEnter() override;
    void onExit() override;

private:
    using Key = KRVLibraryPreviewer::Key;

    void initializeCategoryList(KRVSongCategoryList* row, unsigned index);
    void togglePreview(KRVKit* kit, Key key);
    void playAudioPreview(KRVKit* kit, Key key);
    void onPreviewStatusChanged(Key key, VLPreviewStatus status);
    void choose(KRVKit* kit, const std::string& categoryName);

    VLListHelper<KRVSongCategoryList> rows_;
    KRVLibraryPreviewer previewer_;
    VLCategoryList categories_;
    /// How far each category's cards are scrolled, since its row may be handed to another category.
    std::map<const VLCategory*, float> scrollPositions_;
    VLLifetime lifetime_;
};
