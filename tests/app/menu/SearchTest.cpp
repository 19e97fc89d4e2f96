/*
 * Covers the search screen in its two uses, as the list of all songs and as that of one category:
 * narrowing by name, previewing from a tile and opening a kit. The tests enter from the menu, type
 * in the field and compare the tiles. Whether a tile claims to play is read from its button, and
 * the sound is checked apart from that.
 */
#include "MenuFixture.h"

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

class Search : public Menu {
protected:
    void type(const std::string& text) {
        tap("searchBar.n28");
        // Typing adds to what the field holds, so the old text is removed first, one key press at
        // a time.
        while (!Ui::text("searchBar.n28").empty())
            app.press(engine::Key::Backspace);
        Ui::type(text);
    }

    static bool isPlaying(int tile) {
        return pageOf("listSongs." + std::to_string(tile) + ".thumb.btnPlay", "button") == "stop";
    }
};

TEST_F(Search, NarrowsByNameInAnyLetterCase) {
    addKit("Café Noir");
    addKit("ÉTÉ");
    tap("navigation.btnSearch");
    EXPECT_EQ(Ui::text("title"), "ALL SONGS");

    // The text may match anywhere in a name, so LOW also finds Slow Comet. The accented searches
    // show that ignoring case goes beyond the plain Latin letters.
    const std::pair<std::string, Texts> searches[] = {
        {"LOW", {"Low Tide", "Slow Comet"}},
        {"low t", {"Low Tide"}},
        {"é", {"Café Noir", "ÉTÉ"}},
        {"CAFÉ", {"Café Noir"}},
        {"Velmo", {}},
    };
    for (const auto& [text, names] : searches) {
        type(text);
        EXPECT_THAT(namesIn("listSongs"), UnorderedElementsAreArray(names)) << text;
        EXPECT_EQ(shows("No songs found"), names.empty()) << text;
    }
    type("");
    EXPECT_EQ(Ui::get<ui::List>("listSongs").getItemCount(), 10);
}

TEST_F(Search, ACategoryIsListedUnderItsNameAndTheFirstTileTappedOpens) {
    tap(Library + ".0.btnTitle");
    EXPECT_EQ(Ui::text("title"), "Start here");
    EXPECT_THAT(namesIn("listSongs"), ElementsAre("Night Ferry", "Paper Lanterns", "Low Tide"));
    EXPECT_FALSE(Ui::isShowing("listSongs.0.btnMoreList"));

    tap("listSongs.0.thumb");
    ASSERT_TRUE(becomesAudible());
    // No step is taken between the two taps, so both land before the scene changes. The first must
    // win, with a single event, and the preview must stop, since the check that follows starts
    // from silence.
    Ui::tap("listSongs.2");
    tap("listSongs.1");
    EXPECT_TRUE(plays(LowTide));
    EXPECT_THAT(app.events("kit_selected"), ElementsAre(Contains(R"(location="search")")));
}

TEST_F(Search, APreviewStaysWithItsKitWhileTheListNarrows) {
    tap(Library + ".0.btnTitle");
    tap("listSongs.1.thumb");
    ASSERT_TRUE(becomesAudible());

    // Night Ferry has no l and drops out, so Paper Lanterns moves from tile 1 to tile 0 and its
    // playing state must move with it.
    type("l");
    ASSERT_THAT(namesIn("listSongs"), ElementsAre("Paper Lanterns", "Low Tide"));
    EXPECT_TRUE(isPlaying(0));
    EXPECT_FALSE(isPlaying(1));

    tap("listSongs.1.thumb");
    EXPECT_TRUE(app.stepUntil([] { return isPlaying(1); }));
    EXPECT_FALSE(isPlaying(0));

    Ui::tap("searchBar.n28");
    // Typed without clearing the field, this makes the search la. Only Paper Lanterns matches it,
    // so Low Tide, which is playing, loses its tile.
    Ui::type("a");
    EXPECT_FALSE(isAudible()) << "no tile is left to stop it";
}

TEST_F(Search, APreviewStoppedWhileItDownloadsStaysSilent) {
    tap(Library + ".0.btnTitle");
    // Holds the download back, so that the second tap comes after the request has gone out but
    // before the sound is there.
    app.service->stall("/media/low_tide.ogg");
    tap("listSongs.2.thumb");
    ASSERT_TRUE(app.stepUntil([&] { return !app.service->requests("/media/low_tide.ogg").empty(); }));
    tap("listSongs.2.thumb");
    app.service->recover();

    // The wait is expected to run out: the tile must not turn to playing at any step once the
    // download can go on.
    EXPECT_FALSE(app.stepUntil([] { return isPlaying(2); }, 0.5f));
    EXPECT_FALSE(isAudible());
}

} // namespace
