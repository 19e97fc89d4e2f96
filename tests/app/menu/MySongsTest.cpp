/*
 * Covers the page of recently played kits: their order, the way from a tile to the play screen,
 * and what a deletion takes away. A helper plays two kits from the library, which with the one on
 * the pads at start makes three tiles. The tests compare those tiles with the manager's list of
 * recent kits, the files on disk and the sound.
 */
#include "MenuFixture.h"

#include "Managers/KRV/KRVPathResolver.h"

#include <filesystem>

using namespace test;
using testing::Contains;
using testing::ElementsAre;

namespace {

class MySongsPage : public Menu {
protected:
    static inline const std::string List = MySongs + ".listSongs";

    /// Plays Paper Lanterns and then Low Tide, and comes back to the page.
    void playTwoSongs() {
        // The cards are found only while the library page is on show, so callers must start there.
        // A failed ASSERT ends this helper but not the test that called it.
        tap(card(0, 1));
        ASSERT_TRUE(plays(PaperLanterns));
        openMenu();
        tap(card(0, 2));
        ASSERT_TRUE(plays(LowTide));
        openMenu();
        tap("btnTabSongs");
    }
};

TEST_F(MySongsPage, ListsTheRecentKitsLatestFirstAndOpensThem) {
    tap("btnTabSongs");
    EXPECT_FALSE(shows("Nothing played yet"));
    EXPECT_THAT(namesIn(List), ElementsAre("Night Ferry")) << "the song on the pads at start";
    tap("btnTabLibrary");
    playTwoSongs();
    EXPECT_THAT(namesIn(List), ElementsAre("Low Tide", "Paper Lanterns", "Night Ferry"));

    tap(MySongs + ".btnTitle");
    EXPECT_EQ(Ui::text("title"), "RECENTLY PLAYED");
    EXPECT_THAT(namesIn("listSongs"), ElementsAre("Low Tide", "Paper Lanterns", "Night Ferry"));
    pressBack();

    // Coming back from the full list lands on the library, so the tab has to be opened again.
    tap("btnTabSongs");
    tap(List + ".1");
    EXPECT_TRUE(plays(PaperLanterns));
    EXPECT_THAT(app.events("kit_selected").back(), Contains(R"(location="my_songs")"));
}

TEST_F(MySongsPage, DeletingAKitRemovesItsFilesItsTileAndItsPreview) {
    playTwoSongs();
    const std::string folder = KRVPadsAppManager::shared()->getPathResolver()->getKitPath(kit(PaperLanterns));
    // The folder must exist now, or its absence at the end would say nothing about the deletion.
    ASSERT_TRUE(std::filesystem::exists(folder));
    const auto hasOptionsOpen = [](const char* tile) { return Ui::isShowing(List + tile + ".moreButtons"); };

    tap(List + ".0.btnMoreList");
    // The button toggles, so a second tap closes the options. Below, opening those of tile 1
    // closes those of tile 0.
    tap(List + ".0.btnMoreList");
    EXPECT_FALSE(hasOptionsOpen(".0"));
    tap(List + ".0.btnMoreList");
    tap(List + ".1.btnMoreList");
    EXPECT_FALSE(hasOptionsOpen(".0"));
    EXPECT_TRUE(hasOptionsOpen(".1"));

    // The preview is started on the tile about to go, since nothing would be left on the page to
    // stop it.
    tap(List + ".1.thumb");
    ASSERT_TRUE(becomesAudible());
    tap(List + ".1.moreButtons.btnTrash");

    EXPECT_THAT(namesIn(List), ElementsAre("Low Tide", "Night Ferry"));
    EXPECT_THAT(KRVPadsAppManager::shared()->getRecentKits(), ElementsAre(LowTide, NightFerry));
    EXPECT_FALSE(hasOptionsOpen(".0"));
    EXPECT_FALSE(std::filesystem::exists(folder));
    // The kit itself stays in the catalogue and can still be looked up; it just no longer counts
    // as downloaded.
    EXPECT_FALSE(kit(PaperLanterns)->isDownloaded());
    EXPECT_FALSE(isAudible());
}

} // namespace
