/*
 * Checks the modal that offers a locked kit, both from a card in the library and from the search
 * results. The fixture makes no kit free and runs the shared tests once for each strategy. Ad
 * outcomes are scripted through the Java answers, which must be set before the play button is
 * tapped.
 */
#include "MenuFixture.h"

using namespace test;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

// What the platform reports of an ad.
constexpr const char* Watched = "0,-1";
constexpr const char* Skipped = "0,-2";

/// No kit is free. The parameter is the kit-selected strategy.
class UnlockModal : public Menu, public testing::WithParamInterface<std::string> {
protected:
    // The parameter completes the value inside the JSON: "rewarded_modal" yields
    // "strategy_kit_selected_rewarded_modal".
    UnlockModal()
        : Menu({.remoteConfig = R"({"free_kits_count": 0, "strategy_kit_selected": "strategy_kit_selected_)" +
                                GetParam() + "\"}"}) {}

    static bool isUp() { return shows("GET THIS SONG"); }
    // Dereferences the result of the search, so the modal has to be up when this is called.
    static ui::Object& child(const std::string& name) { return *Ui::root().findDescendant(name); }
};

TEST_P(UnlockModal, EveryWayOfClosingItLetsTheUserChooseAgain) {
    EXPECT_EQ(pageOf(card(0, 1), "price"), "video");
    const std::function<void()> ways[] = {[] { Ui::tap(child("btnClose")); },
                                          [] {
                                              Ui::tap(engine::Vec2{20, 20});
                                          },
                                          [this] { pressBack(); }};
    for (const bool inSearch : {false, true}) {
        // The second round repeats the closings from the search list, which then stays open for
        // the last tap of the test.
        if (inSearch)
            tap(Library + ".0.btnTitle");
        for (const auto& close : ways) {
            const VLBaseScene* scene = VLBaseScene::running();
            tap(inSearch ? "listSongs.1" : card(0, 1));
            ASSERT_TRUE(isUp());
            EXPECT_THAT(Ui::showingTexts(), IsSupersetOf({"PAPER LANTERNS", "VELMO STUDIOS"}));
            close();
            app.step(2);
            EXPECT_FALSE(isUp());
            EXPECT_EQ(VLBaseScene::running(), scene);
        }
    }
    EXPECT_FALSE(kit(PaperLanterns)->isUnlocked());
    tap("listSongs.0");
    EXPECT_TRUE(plays(NightFerry));
}

TEST_P(UnlockModal, WithNoAdToShowItsButtonOpensTheKit) {
    tap(card(0, 1));
    Ui::tap(child("btnPlaySong"));
    EXPECT_TRUE(plays(PaperLanterns));
}

INSTANTIATE_TEST_SUITE_P(Strategies, UnlockModal, testing::Values("rewarded_modal", "interstitial_modal"),
                         [](const auto& test) { return test.param; });

// A suite of its own lets this test run with the rewarded strategy alone; the tests of UnlockModal
// are not repeated for it.
class RewardedUnlockModal : public UnlockModal {};

TEST_P(RewardedUnlockModal, OnlyAnAdThatIsWatchedToItsEndEarnsTheKit) {
    tap(card(0, 1));
    app.java.answer("AdsManager.showRewarded", Skipped);
    Ui::tap(child("btnPlaySong"));
    app.advance(2);
    EXPECT_TRUE(isUp());
    EXPECT_FALSE(kit(PaperLanterns)->isUnlocked());

    app.java.answer("AdsManager.showRewarded", Watched);
    Ui::tap(child("btnPlaySong"));
    EXPECT_TRUE(plays(PaperLanterns));
    // The button was tapped twice, but the skipped ad must not be logged as watched.
    EXPECT_THAT(app.java.calls("AnalyticsEvent.send"), Contains(Contains(R"(action="watch_rewarded")")).Times(1));
}

INSTANTIATE_TEST_SUITE_P(Strategies, RewardedUnlockModal, testing::Values("rewarded_modal"));

} // namespace
