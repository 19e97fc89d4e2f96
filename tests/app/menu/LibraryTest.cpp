/*
 * Tests the menu's library page, where each row is a category and holds a list of kit cards. The
 * tests tap, drag and scroll real cards and follow the results through previews, downloads and the
 * change to the pads. The service can be stalled or the app put offline to see how previews and
 * downloads fail. Further tests fill the catalogue with ten thousand kits to check that cards are
 * recycled, and measure the layout on two screen shapes.
 */
#include "MenuFixture.h"

#include "Managers/KRV/KRVPathResolver.h"
#include "Misc/VLDirectory.h"

using namespace test;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

class LibraryPage : public Menu {
protected:
    using Menu::Menu;

    static std::string previewButton(int row, int index) { return card(row, index) + ".btnPreview"; }
    // The button's page tells its state: "stop" means that this card's preview is the one under
    // way.
    static bool offersToStop(int row, int index) { return pageOf(previewButton(row, index), "button") == "stop"; }
};

TEST_F(LibraryPage, ASongIsPreviewedChosenDownloadedAndPlayed) {
    EXPECT_THAT(Ui::showingTexts(), IsSupersetOf({"LIBRARY", "Start here", "Paper Lanterns", "House", "EASY"}));
    EXPECT_EQ(Ui::text("componentCurrentKit.titleSong"), "Night Ferry");
    EXPECT_EQ(pageOf(card(0, 0), "ads"), "unlocked");
    EXPECT_EQ(pageOf(card(0, 1), "ads"), "locked");
    EXPECT_EQ(pageOf(card(0, 1), "price"), "free");
    // The cover arrives some frames after the card, so the test steps until it is there.
    EXPECT_TRUE(app.stepUntil([] { return Ui::get<ui::Loader>(card(0, 1) + ".thumb.thumb").hasPicture(); }));

    tap(previewButton(0, 1));
    EXPECT_TRUE(becomesAudible());
    ASSERT_TRUE(isOn<KRVMenuScene>());
    // Listening to a preview must not install the kit, so its folder may not exist yet.
    EXPECT_FALSE(VLDirectory::exists(KRVPadsAppManager::shared()->getPathResolver()->getKitPath(kit(PaperLanterns))));

    Ui::tap(card(0, 1));
    // Tapped while the first choice is still being carried out. The event list below has exactly
    // one entry, so this tap may neither change the song nor be counted.
    tap(card(0, 0));
    EXPECT_TRUE(plays(PaperLanterns));
    EXPECT_TRUE(kit(PaperLanterns)->isDownloaded());
    EXPECT_THAT(app.events("kit_selected"),
                ElementsAre(IsSupersetOf({R"(location="library")", R"(category_name="Start here")"})))
        << "the second card is ignored";

    openMenu();
    EXPECT_EQ(Ui::text("componentCurrentKit.titleSong"), "Paper Lanterns");
    EXPECT_EQ(pageOf(card(0, 1), "ads"), "unlocked");
}

TEST_F(LibraryPage, ASongStillToDownloadComesUpOnPadsThatStandInTheirPlace) {
    KRVPadsScene& pads = *KRVPadsScene::shared();
    Ui::tap(card(0, 1));
    int framesAskew = 0;
    ASSERT_TRUE(app.stepUntil([&] {
        // Adds 1 for each step in which the running pads are out of place. A shift that lasts a
        // single frame is caught this way, where a look at the end alone would miss it.
        framesAskew += pads.isRunning() && pads.getChild("imgWhiteA")->getX() != 0;
        return pads.isRunning() && pads.getKit() == kit(PaperLanterns) && !pads.isWaitingForKit();
    }));
    app.advance(0.5f);
    EXPECT_EQ(framesAskew, 0);
    EXPECT_EQ(pads.getChild("imgWhiteA")->getX(), 0);
}

TEST_F(LibraryPage, OnePreviewPlaysAtATimeUntilItIsStoppedOrThePageIsLeft) {
    tap(previewButton(0, 0));
    ASSERT_TRUE(becomesAudible());
    tap(previewButton(0, 1));
    EXPECT_FALSE(offersToStop(0, 0));
    EXPECT_TRUE(offersToStop(0, 1));

    // The second preview must have been heard before it is stopped, or the silence afterwards
    // would prove nothing.
    ASSERT_TRUE(becomesAudible());
    tap(previewButton(0, 1));
    EXPECT_FALSE(offersToStop(0, 1));
    EXPECT_FALSE(isAudible());

    tap(previewButton(0, 1));
    ASSERT_TRUE(becomesAudible());
    tap("btnTabSongs");
    EXPECT_FALSE(isAudible());
}

TEST_F(LibraryPage, APreviewThatIsStillDownloadingDiesWithTheMenu) {
    // Holds the file back so that the menu can be left in the middle of the download.
    app.service->stall("/media/paper_lanterns.ogg");
    tap(previewButton(0, 1));
    EXPECT_EQ(pageOf(previewButton(0, 1), "waiting"), "yes");
    // Waits until the request has reached the service, so that leaving the menu interrupts a
    // download that has really begun.
    ASSERT_TRUE(app.stepUntil([&] { return !app.service->requests("/media/paper_lanterns.ogg").empty(); }));

    pressBack();
    // The held answer may now come in, after the menu that asked for it has gone. It must not
    // disturb the new menu or the kit chosen there.
    app.service->recover();
    openMenu();
    tap(card(0, 2));
    EXPECT_TRUE(plays(LowTide));
}

TEST_F(LibraryPage, TenThousandKitsScrollOnAHandfulOfCardsThatKeepTheirOwnState) {
    constexpr int Categories = 100;
    constexpr int KitsInEach = 100;
    for (int row = 0; row < Categories; ++row) {
        const auto category = engine::makeRef<VLCategory>();
        category->setId("shelf " + std::to_string(row));
        category->setName(category->getId());
        category->setShowInFeed(true);
        // The orders run from -100 to -1, which puts these shelves ahead of the catalogue's own,
        // so that shelf 0 is row 0 of the page.
        category->setOrder(row - Categories);
        category->setIsAcendingOrder(true);
        catalogue().addOrUpdateCategory(category);
        for (int index = 0; index < KitsInEach; ++index) {
            const auto link = engine::makeRef<VLKitCategory>();
            link->setKitId(addKit("song " + std::to_string(row) + "-" + std::to_string(index))->getId());
            // Each kit is in one shelf only, so its id can serve as the link's id and stays
            // unique.
            link->setId(link->getKitId());
            link->setCategoryId(category->getId());
            link->setOrder(index);
            catalogue().addOrUpdateKitCategory(link);
        }
    }
    // Leaving the tab and coming back makes the page read the enlarged catalogue.
    tap("btnTabSongs");
    tap("btnTabLibrary");
    auto& rows = Ui::get<ui::List>(Library);
    const auto songsOf = [](int row) { return &Ui::get<ui::List>(Library + "." + std::to_string(row) + ".listSongs"); };

    songsOf(0)->scrollToItem(60);
    tap(previewButton(0, 60));
    ASSERT_TRUE(becomesAudible());

    // Steps of 7 visit rows 1, 8, 15 and so on up to 99. Each jump passes several rows at once, so
    // the row components have to be filled anew.
    for (int row = 1; row < Categories; row += 7) {
        rows.scrollToItem(row);
        EXPECT_EQ(Ui::text(card(row, 0) + ".titleName"), "song " + std::to_string(row) + "-0");
        songsOf(row)->scrollToItem(60);
        // Card 60 of row 0 is being previewed, and a recycled card at the same place in another
        // row must not take over its state.
        EXPECT_FALSE(offersToStop(row, 60));
        // However many rows and songs there are, no list may hold more than the few children that
        // fit on the screen.
        EXPECT_LE(rows.getChildCount(), 4);
        EXPECT_LE(songsOf(row)->getChildCount(), 4);
    }

    rows.scrollToItem(0);
    EXPECT_EQ(Ui::text(card(0, 60) + ".titleName"), "song 0-60") << "the row is where it was left";
    // The preview's state has to come back with the kit, though the card was used for other kits
    // in between.
    EXPECT_TRUE(offersToStop(0, 60));
    tap("btnTabSongs");
    tap("btnTabLibrary");
    EXPECT_EQ(songsOf(0)->getScroller()->getPosition(), 0) << "a new showing starts each row at its first song";

    tap("navigation.btnSearch");
    // The search lists the catalogue's own songs besides the 10000 added here, so the count has to
    // be higher than that.
    EXPECT_GT(Ui::get<ui::List>("listSongs").getItemCount(), Categories * KitsInEach);
    EXPECT_LE(Ui::get<ui::List>("listSongs").getChildCount(), 10);
    Ui::get<ui::List>("listSongs").scrollToItem(9000);
    tap("searchBar.n28");
    Ui::type("song 77-77");
    EXPECT_THAT(namesIn("listSongs"), ElementsAre("song 77-77"));
}

TEST_F(LibraryPage, ADragOrTheWheelOverACardScrollsAndChoosesNothing) {
    const auto positionOf = [](const std::string& list) {
        return Ui::get<ui::List>(list).getScroller()->getPosition();
    };
    const std::string songs = Library + ".0.listSongs";
    // The sideways drag belongs to the row and must leave the page where it is. The upward one
    // further down starts on a card as well but has to move the page.
    Ui::drag(Ui::get(card(0, 1)), {-150, 0});
    EXPECT_GT(positionOf(songs), 0);
    EXPECT_EQ(positionOf(Library), 0);
    // A second lets the list come to rest, so that the next gesture starts from a still page.
    app.advance(1);

    Ui::drag(Ui::get(card(0, 1)), {0, -150});
    app.advance(1);
    const float dragged = positionOf(Library);
    EXPECT_GT(dragged, 0);

    app.wheel(Ui::centerOf(Ui::get(card(1, 1))), {0, 1});
    app.advance(1);
    EXPECT_NE(positionOf(Library), dragged);
    // A drag or a turn of the wheel taken for a tap would have chosen the kit and left the menu.
    EXPECT_TRUE(isOn<KRVMenuScene>());
}

TEST_F(LibraryPage, WithoutCategoriesItSaysSo) {
    // Hiding the categories from the feed empties the page while the kits stay in the catalogue.
    for (const auto& category : catalogue().getFeedCategories())
        category->setShowInFeed(false);
    tap("btnTabSongs");
    tap("btnTabLibrary");
    EXPECT_TRUE(shows("No songs yet"));
}

class LibraryPageOffline : public LibraryPage {
protected:
    LibraryPageOffline() : LibraryPage({.online = false}) {}
};

TEST_F(LibraryPageOffline, APreviewGivesUpADownloadAlertsAndTheInstalledKitStillPlays) {
    tap(previewButton(0, 1));
    // The button must not stay on "stop" when nothing can be fetched.
    EXPECT_TRUE(app.stepUntil([] { return !offersToStop(0, 1); }));

    tap(card(0, 1));
    EXPECT_TRUE(app.stepUntil([] { return shows("Check your internet connection and try again."); }));
    EXPECT_FALSE(kit(PaperLanterns)->isDownloaded());
    pressBack();

    openMenu();
    // The installed kit is looked up by search and has to play without the service.
    tap("navigation.btnSearch");
    tap("searchBar.n28");
    Ui::type("ferry");
    tap("listSongs.0");
    EXPECT_TRUE(plays(NightFerry));
}

class LibraryRows : public Menu, public testing::WithParamInterface<engine::Size> {
protected:
    LibraryRows() : Menu({.size = GetParam()}) {}
};

// The phone's row shows two cards and most of a third, and a wider screen shows as much of a row at a larger size.
TEST_P(LibraryRows, GrowWithTheScreenAndReachPastItsRightEdge) {
    const float screen = ui::Screen::getSize().width;
    const engine::Rect row = Ui::boxOf(Library + ".0");
    const engine::Rect first = Ui::boxOf(card(0, 0));
    const engine::Rect last = Ui::boxOf(card(0, 2));
    // A card is 380/1080 of the screen's width, about 0.352. Three of them come to 1.056 widths
    // before any gap is counted, so the third always reaches past the right edge.
    EXPECT_NEAR(first.width / screen, 380.0f / 1080, 0.002f);
    EXPECT_GT(last.maxX(), screen);

    const engine::Rect thumb = Ui::boxOf(card(0, 0) + ".thumb");
    const engine::Rect name = Ui::boxOf(card(0, 0) + ".titleName");
    const engine::Rect genre = Ui::boxOf(card(0, 0) + ".titleSubCategory");
    // The cover is a square as wide as the card, so the card's height has to grow with the screen
    // for the name and the genre to fit below it.
    EXPECT_FLOAT_EQ(thumb.width, first.width);
    EXPECT_FLOAT_EQ(thumb.height, first.width);
    EXPECT_GE(name.y, thumb.maxY());
    EXPECT_LE(genre.maxY(), first.maxY());
    EXPECT_LE(first.maxY(), row.maxY());
    EXPECT_LE(row.maxY(), Ui::boxOf(Library + ".1").y);
}

// The two sizes differ in shape, 9:16 and 3:4, so a layout that depended on the phone's
// proportions would fail on the second.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, LibraryRows, testing::Values(engine::Size{540, 960}, engine::Size{768, 1024}));

} // namespace
