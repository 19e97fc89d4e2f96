/*
 * Follows ad placements from request to close and compares the order of callbacks and analytics
 * events as one line of text. The show helper builds that line for a single placement, while the
 * fixture's scripted codes decide how the ad ends. Remote config sets the switch and the interval,
 * and the interval's counter is read from the user data.
 */
#include "AdsFixture.h"

#include "Ads/VLAdsManager.h"
#include "Misc/VLUserData.h"

using namespace testing;

namespace {

class PlacementTest : public AdsFixture {
protected:
    /// Shows a placement that nobody else holds, and tells its callbacks and then its analytics events.
    template <typename Placement>
    std::string show(std::shared_ptr<Placement> placement) {
        std::string story;
        java.forgetCalls();
        // One generic callback serves both kinds. Without an argument the fold gives "completed";
        // with the rewarded flag it gives "completed1" or "completed0".
        placement->addOnShowed([&] { story += "showed "; })
            ->addOnCompleted(
                [&](auto... rewarded) { story += ("completed" + ... + std::to_string(rewarded)) + std::string(" "); })
            ->addOnFailToShow([&](VLAdsResult result) { story += "failed" + std::to_string(int(result)) + " "; })
            ->addOnClose([&] { story += "closed"; });
        const std::weak_ptr<Placement> watch = placement;
        Placement* unheld = placement.get();
        // From here this function owns nothing, so the placement has to be kept alive elsewhere
        // until its ad is over. The expired watch then shows that it was let go.
        placement.reset();
        unheld->show();
        settle();
        EXPECT_TRUE(watch.expired());
        for (const auto& event : java.calls("AnalyticsEvent.send"))
            story += ", " + event[0];
        return story;
    }

    std::string interstitial() { return show(VLAdsManager::createInterstitialPlacement("menu")); }
    std::string rewarded() { return show(VLAdsManager::createRewardedPlacement("unlock")); }
    // The default of -1 tells a counter that was never stored from one reset to 0.
    int counter() const { return VLUserData::shared()->getInt("ads_interstitial_menu_counter", -1); }
};

TEST_F(PlacementTest, EveryOutcomeEndsWithOneClose) {
    EXPECT_EQ(interstitial(), "failed0 closed");
    EXPECT_EQ(rewarded(), "failed0 closed, ads_rewarded_not_showed");

    ads.initialize(true);
    // The three endings differ for the rewarded ad alone, which earns its reward with -1. The
    // interstitial counts as completed in each case.
    const std::pair<const char*, const char*> cases[] = {
        {"0,-1", "showed completed1 closed, ads_rewarded_showed, ads_rewarded_completed"},
        {"0,-2", "showed completed0 closed, ads_rewarded_showed"},
        {"0,-100", "showed completed0 closed, ads_rewarded_showed"},
    };
    for (const auto& [codes, rewardedStory] : cases) {
        scriptCodes(codes);
        EXPECT_EQ(interstitial(), "showed completed closed, ads_interstitial_showed, ads_interstitial_completed");
        EXPECT_EQ(rewarded(), rewardedStory);
    }

    scriptCodes("510");
    EXPECT_EQ(interstitial(), "failed12 closed");
    EXPECT_EQ(rewarded(), "failed12 closed, ads_rewarded_not_showed");
    // A stray second code finds the placement gone.
    report("onRewardedDone", -1);
    // The one event is the "not showed" of the rewarded placement just above, as show forgets
    // earlier calls when it starts.
    EXPECT_THAT(java.calls("AnalyticsEvent.send"), SizeIs(1));
}

// With an interval of 2, two requests just close and bring the counter to 2. The third tries an ad
// and fails, and the counter stays at 2, so the fourth may try again. That one shows, and the
// counter returns to 0.
TEST_F(PlacementTest, AnIntervalLetsThatManyRequestsPassAndAFailureDoesNotCount) {
    setRemoteConfig(R"({"ads_interstitial_menu_interval": 2})");
    ads.initialize(true);
    EXPECT_EQ(interstitial(), "closed");
    EXPECT_EQ(interstitial(), "closed");
    EXPECT_EQ(interstitial(), "failed11 closed");
    EXPECT_EQ(counter(), 2);
    scriptCodes("0,-1");
    EXPECT_THAT(interstitial(), StartsWith("showed"));
    EXPECT_EQ(counter(), 0);
}

TEST_F(PlacementTest, ASwitchedOffPlacementOnlyCloses) {
    setRemoteConfig(R"({"ads_interstitial_menu": false, "ads_interstitial_menu_interval": 1})");
    ads.initialize(true);
    EXPECT_EQ(interstitial(), "closed");
    EXPECT_EQ(interstitial(), "closed");
    // The first request counts to 1. The second has reached the interval, but the switch keeps the
    // ad away and the counter where it is.
    EXPECT_EQ(counter(), 1);
}

// Ads are not initialized here, so the placement fails and sends its event at once. "kit" was
// added twice and keeps "First".
TEST_F(PlacementTest, EventsCarryTheOriginAndEachParametersFirstValue) {
    VLAdsManager::createRewardedPlacement("unlock")
        ->addParam("kit", "First")
        ->addParams({{"kit", "Second"}, {"n", 2}})
        ->show();
    EXPECT_THAT(
        java.calls("AnalyticsEvent.send"),
        ElementsAre(ElementsAre("ads_rewarded_not_showed", R"(event_origin="unlock")", R"(kit="First")", "n=2")));
}

} // namespace
