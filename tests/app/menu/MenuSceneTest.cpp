/*
 * Checks the menu as a whole: its tabs and header, the room for a banner, the ways in and out, and
 * what it asks for on opening. The tests act through taps and back presses, then read the widgets,
 * the running scene and the events recorded by the app. The opening tests derive their own
 * fixture, because the strategy has to be in the remote configuration when the app is constructed.
 */
#include "MenuFixture.h"

#include "Components/VLKitSelectedEvent.h"
#include "Scenes/KRV/KRVSearchScene.h"
#include "engine/Director.h"

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

TEST_F(Menu, TabsSetTheHeaderAndKeepTheirPages) {
    struct Tab {
        const char* button;
        const char* page;
        const char* title;
        bool searches;
    };
    const Tab tabs[] = {{"btnTabSongs", "paginator.pageMySongs", "MY MUSIC", false},
                        {"btnTabLibrary", "paginator.pageLibrary", "LIBRARY", true},
                        {"btnTabMore", "paginator.pageMore", "MORE", false}};
    std::map<std::string, engine::RefPtr<ui::Object>> pages;
    // The first round records each page and the second comes back to it, which is when a rebuilt
    // page would show.
    for (int round = 0; round < 2; ++round) {
        for (const Tab& tab : tabs) {
            tap(tab.button);
            EXPECT_EQ(Ui::text("navigation"), tab.title);
            EXPECT_EQ(Ui::isShowing("navigation.btnSearch"), tab.searches);
            // Only the page on show is a child of the paginator, so paths into the other pages do
            // not resolve until their tab is tapped.
            EXPECT_EQ(Ui::get<ui::Component>("paginator").getChildCount(), 1);
            // emplace keeps the first pointer stored for a path, so the second round compares the
            // page with the one from the first. The stored reference also keeps that page alive,
            // so a new page cannot turn up at the same address and pass as the old one.
            EXPECT_EQ(pages.emplace(tab.page, &Ui::get(tab.page)).first->second, &Ui::get(tab.page));
        }
    }
    EXPECT_THAT(app.events("page_selected"), Contains(ElementsAre(R"(page="my_songs")")).Times(2));
}

TEST_F(Menu, TheTabBarHighlightsOnlyTheTabOnShowInEveryFrame) {
    // The menu opens on the library, so that tab supplies the highlighted colour and More supplies
    // the plain one. If the two were equal, the checks below would pass whatever tab was lit.
    const engine::Color4 accent = Ui::get("btnTabLibrary.icon").getColor();
    const engine::Color4 muted = Ui::get("btnTabMore.icon").getColor();
    ASSERT_NE(accent, muted);
    const auto highlights = [&](const std::string& tab) {
        for (const char* other : {"btnTabSongs", "btnTabLibrary", "btnTabMore"}) {
            for (const char* part : {".icon", ".title"}) {
                if (Ui::get(other + std::string(part)).getColor() != (other == tab ? accent : muted))
                    return false;
            }
        }
        return true;
    };
    // The window may draw a frame between a touch and the next step.
    Ui::tap("btnTabSongs");
    EXPECT_TRUE(highlights("btnTabSongs"));
    app.step();
    EXPECT_TRUE(highlights("btnTabSongs"));

    tap(MySongs + ".btnMyRecording");
    // This takes one step where the fixture's pressBack takes two, so the highlight is checked as
    // early as possible. The menu was left on Songs but comes back on the library.
    app.pressBack();
    app.step();
    ASSERT_TRUE(isOn<KRVMenuScene>());
    EXPECT_TRUE(highlights("btnTabLibrary"));
}

TEST_F(Menu, ASongOpenedFromPageBOfAnotherShowsItsSwitchOnAFromItsFirstFrame) {
    tap("componentCurrentKit");
    // The reference is kept while the menu covers the pads and another kit opens, so the test
    // relies on the play screen keeping the same knob.
    const ui::Object& knob = Ui::get("navigationBar.btnChangeSide.knob");
    const float onA = knob.getX();
    tap("navigationBar.btnChangeSide");
    app.advance(0.5f);
    // Unless the knob really moved to the other side, finding it back at its first place would
    // prove nothing.
    ASSERT_NE(knob.getX(), onA);

    openMenu();
    tap("navigation.btnSearch");
    tap("searchBar.n28");
    Ui::type("Glass Arcade");
    tap("listSongs.0");
    const KRVPadsScene& pads = *KRVPadsScene::shared();
    // From the frame that shows the new title on, while its sounds load and after.
    ASSERT_TRUE(app.stepUntil([] { return Ui::text("navigationBar.titleNameSong") == "GLASS ARCADE"; }));
    int loaded = 0;
    EXPECT_TRUE(app.stepUntil([&] {
        // The check sits inside the condition so that it runs at every step. The count goes up
        // only once the pads no longer wait for the kit, and the loop ends when it reaches 4, so
        // some steps after loading are covered too.
        EXPECT_EQ(knob.getX(), onA);
        loaded += !pads.isWaitingForKit();
        return loaded > 3;
    }));
}

TEST_F(Menu, ThePageMakesRoomForABanner) {
    const float height = Ui::get("paginator.pageLibrary").getHeight();
    KRVMenuScene::shared()->getBannerArea()->setHeight(150);
    EXPECT_EQ(Ui::get("paginator.pageLibrary").getHeight(), height - 150);
}

TEST_F(Menu, EveryWayBackLeavesOneScreenAndTheMenuComesBackOnTheLibrary) {
    tap("btnTabSongs");
    // This tap takes no step, so the second one reaches the button before the scene has changed.
    // The count of three below is pads, menu and a single search screen, where a double opening
    // would give four.
    Ui::tap(MySongs + ".btnTitle");
    tap(MySongs + ".btnTitle");
    ASSERT_TRUE(isOn<KRVSearchScene>());
    EXPECT_EQ(engine::Director::shared()->getSceneCount(), 3u);
    pressBack();
    ASSERT_TRUE(isOn<KRVMenuScene>());
    EXPECT_EQ(Ui::text("navigation"), "LIBRARY");
    EXPECT_TRUE(Ui::get<ui::Button>("btnTabLibrary").isSelected());

    tap("navigation.btnSearch");
    // The same double tap on the way back: closing two scenes would land on the pads instead of
    // the menu.
    Ui::tap("n28.btnNavBack");
    tap("n28.btnNavBack");
    ASSERT_TRUE(isOn<KRVMenuScene>());

    pressBack();
    ASSERT_TRUE(isOn<KRVPadsScene>());
    EXPECT_EQ(KRVMenuScene::shared(), nullptr);

    openMenu();
    // Choosing the kit that is already on the pads is recorded as a return, once, and its pads
    // must still play.
    tap("componentCurrentKit");
    EXPECT_TRUE(plays(NightFerry));
    EXPECT_THAT(app.events("kit_returned"), ElementsAre(ElementsAre(R"(kit_name="Night Ferry")")));
}

TEST_F(Menu, ThereIsOneAndItIgnoresKitChoicesWhileItIsCovered) {
    KRVMenuScene* menu = KRVMenuScene::shared();
    // A second menu is refused with an exception, while asking the pads to open one leaves the
    // existing menu in place.
    EXPECT_THROW(KRVMenuScene::create(nullptr), std::runtime_error);
    KRVPadsScene::shared()->openMenuOnLessons(false);
    EXPECT_EQ(KRVMenuScene::shared(), menu);

    tap("navigation.btnSearch");
    // The choice is posted straight to the bus while the search screen is on top, so an event here
    // could only come from a covered menu that still listens.
    VLEventBus::shared()->post(velmolib::Event::KitSelected{kit(LowTide), "", "library"});
    EXPECT_THAT(app.events("kit_selected"), IsEmpty());
}

/// An interstitial and the rate-app prompt are both due. The parameter is the menu-open strategy.
class MenuOpening : public Menu, public testing::WithParamInterface<std::string> {
protected:
    // The parameter completes the last value of the JSON: free makes it strategy_menu_open_free,
    // and the closing quote and brace follow.
    MenuOpening()
        : Menu({.remoteConfig = R"({"ads_interstitial_menu_opened": true, "rate_app_enabled": true,
                                    "rate_app_min_session_count": 1, "strategy_menu_open": "strategy_menu_open_)" +
                                GetParam() + "\"}"}) {
        app.java.answer("AdsManager.showInterstitial", "0,-1");
    }
};

TEST_P(MenuOpening, AsksForItsAdAndForARatingOnlyOnce) {
    ASSERT_TRUE(app.stepUntil([] { return shows("Enjoying Korvo?"); }));
    // This back press closes the prompt and not the menu, whose search button is tapped next.
    // Going to the search screen and back then brings the menu up a second time, when it must not
    // ask again.
    pressBack();
    tap("navigation.btnSearch");
    pressBack();
    app.advance(2);

    ASSERT_TRUE(isOn<KRVMenuScene>());
    EXPECT_FALSE(shows("Enjoying Korvo?"));
    // The events cover the whole run, so 1 means that the ad was not repeated on the second
    // showing, and 0 that the other strategy showed none.
    EXPECT_THAT(app.events("ads_interstitial_showed"), SizeIs(GetParam() == "interstitial" ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Strategies, MenuOpening, testing::Values("interstitial", "free"),
                         [](const auto& test) { return test.param; });

} // namespace
