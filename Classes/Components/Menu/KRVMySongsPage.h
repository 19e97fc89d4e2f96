#pragma once

#include "Components/Menu/KRVMenuPage.h"
#include "Components/Menu/KRVSongTileList.h"

/// The menu's page of the kits that were played last, and the way to the user's recordings.
class KRVMySongsPage : public VLFairyComponent, public KRVMenuPage {
public:
    KRVNavigationHeader::TrailingMode getTrailingMode() const override { return KRVNavigationHeader::NoButton; }
    std::string getTitle() const override { return "app.general.my_music"; }

    /// Skips the kits that the catalogue no longer holds.
    void reloadRecentKits();

protected:
    /// Throws when there is no list "listSongs".
    void onConstruct() override;
    void onEnter() override;
    void onExit() override;

private:
    void choose(KRVKit* kit);

    KRVSongTileList tiles_;
    VLEventTokens tokens_;
};
