/*
 * Drives the ads object with scripted platform codes and checks the results it reports, the calls
 * that reach Java and the effects on audio, overlay and banner. Requests share one callback that
 * appends to a list, and take empties the list so that each check sees just what is new. In a
 * script such as "0,-1" the first code shows the ad and the second ends it. A script of "0" leaves
 * it on screen until report delivers the end.
 */
#include "AdsFixture.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Audio/VLAudioEngine.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLJson.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

using namespace testing;
using enum VLAdsResult;

namespace {

class VLAdsTest : public AdsFixture {
protected:
    // Settling first lets pending callbacks run. The exchange then returns them and leaves an
    // empty list for the next step.
    std::vector<VLAdsResult> take() {
        settle();
        return std::exchange(results, {});
    }

    std::vector<VLAdsResult> interstitial() {
        ads.showInterstitial(collect);
        return take();
    }

    std::vector<VLAdsResult> rewarded() {
        ads.showRewarded(collect);
        return take();
    }

    std::vector<VLAdsResult> results;
    const VLAds::Callback collect = [this](VLAdsResult result) { results.push_back(result); };
};

TEST_F(VLAdsTest, NothingReachesJavaBeforeInitializationWhichCountsOnce) {
    ads.showInterstitial(collect);
    ads.showRewarded(collect);
    ads.showInterstitialIfNeeded("menu", collect);
    ads.showBanner();
    // Four calls give three results, since the banner takes no callback.
    EXPECT_THAT(results, ElementsAre(NotInitialized, NotInitialized, NotInitialized));
    EXPECT_EQ(ads.getBannerHeight(), 0);
    EXPECT_FALSE(ads.isBannerWanted());
    EXPECT_THAT(java.history(), Each(Not(StartsWith("AdsManager"))));

    ads.initialize(false);
    ads.initialize(true);
    // The second initialize is ignored, so the one setup call still carries the first call's
    // "false".
    EXPECT_THAT(java.calls("AdsManager.setup"), ElementsAre(ElementsAre("config/ads.json", "false")));
}

// No codes are scripted, so this is the answer of the platform as it stands.
TEST_F(VLAdsTest, TheDesktopHasNoAdsAndSaysSoAtOnce) {
    ads.initialize(true);
    EXPECT_THAT(interstitial(), ElementsAre(NoAdAvailable));
    EXPECT_THAT(rewarded(), ElementsAre(NoAdAvailable));
    ads.showBanner();
    EXPECT_EQ(ads.getBannerHeight(), 0);
}

TEST_F(VLAdsTest, EveryPlatformCodeHasItsResult) {
    ads.initialize(true);
    // Pairs of platform code and expected result number. Codes may share a result: 509 and 1023
    // both give 11. Both kinds of ad must translate them alike.
    const std::pair<int, int> cases[] = {{-2000, 0}, {-1000, 1}, {999, 1},  {-100, 4},  {-2, 5},   {-1, 6},  {1022, 8},
                                         {1036, 8},  {508, 10},  {509, 11}, {1023, 11}, {510, 12}, {520, 13}};
    for (const auto& [code, result] : cases) {
        scriptCodes(std::to_string(code));
        EXPECT_THAT(interstitial(), ElementsAre(VLAdsResult(result))) << code;
        EXPECT_THAT(rewarded(), ElementsAre(VLAdsResult(result))) << code;
    }
}

TEST_F(VLAdsTest, AnAdOnScreenHoldsTheAudioTheOverlayAndOtherAds) {
    const VLAudioEngine* audio = VLAudioEngine::current();
    ASSERT_TRUE(audio);
    ads.initialize(true);
    // An ending that belongs to no ad. It must not disturb the ad that follows.
    report("onRewardedDone", -1);

    // With no ending code the ad stays open, which is the state the next checks need.
    scriptCodes("0");
    EXPECT_THAT(rewarded(), ElementsAre(Shown));
    EXPECT_TRUE(audio->isPaused());
    EXPECT_THAT(java.calls("VelmolibActivity.showLoading"), SizeIs(1));
    EXPECT_THAT(java.calls("VelmolibActivity.hideLoading"), IsEmpty());
    EXPECT_THAT(interstitial(), ElementsAre(AlreadyShowing));
    EXPECT_THAT(rewarded(), ElementsAre(AlreadyShowing));

    // The end comes from the Java side. It must complete the ad, resume the audio, hide the
    // overlay and let another ad through.
    report("onRewardedDone", -1);
    EXPECT_THAT(take(), ElementsAre(Completed));
    EXPECT_FALSE(audio->isPaused());
    EXPECT_THAT(java.calls("VelmolibActivity.hideLoading"), SizeIs(1));
    EXPECT_THAT(interstitial(), ElementsAre(Shown));
}

// An interstitial closed with -100 leaves the way free for the next, while one completed with -1
// makes the next TooSoon. The rewarded ad runs in spite of the interval, and setting it to 0 lifts
// the wait at once.
TEST_F(VLAdsTest, OnlyACompletedInterstitialStartsTheInterval) {
    ads.initialize(true);
    ads.setMinInterstitialInterval(600);
    scriptCodes("0,-100");
    EXPECT_THAT(interstitial(), ElementsAre(Shown, Closed));
    scriptCodes("0,-1");
    EXPECT_THAT(interstitial(), ElementsAre(Shown, Completed));
    EXPECT_THAT(interstitial(), ElementsAre(TooSoon));
    EXPECT_THAT(rewarded(), ElementsAre(Shown, Completed));

    ads.setMinInterstitialInterval(0);
    EXPECT_THAT(interstitial(), ElementsAre(Shown, Completed));
}

TEST_F(VLAdsTest, AClosedRewardedAdStartsTheIntervalToo) {
    ads.initialize(true);
    ads.setMinInterstitialInterval(600);
    // The ad ends with -100 without a 0 before it, and the interval must start even so.
    scriptCodes("-100");
    rewarded();
    EXPECT_THAT(interstitial(), ElementsAre(TooSoon));
}

TEST_F(VLAdsTest, ANamedInterstitialShowsOnEveryNthRequest) {
    setRemoteConfig(R"({"interstitial_menu": 3})");
    ads.initialize(true);
    scriptCodes("0,-1");
    // With a count of 3, the first two "menu" requests are refused, the third shows and completes,
    // and the fourth starts again at 1. "other" has no count in the config and is refused without
    // touching that of "menu".
    for (const char* name : {"other", "menu", "menu", "menu", "menu"}) {
        ads.showInterstitialIfNeeded(name, collect);
        settle();
    }
    EXPECT_THAT(results,
                ElementsAre(NotConfigured, CountNotReached, CountNotReached, Shown, Completed, CountNotReached));
    EXPECT_EQ(ads.getInterstitialCount("menu"), 1);
}

TEST_F(VLAdsTest, ACarriedEventIsSentOnlyForAnAdThatRan) {
    ads.initialize(true);
    // The pass with 509 shows nothing and must add no event. In the pass with "0,-1" the
    // interstitial's event is sent once and the rewarded one's twice.
    for (const char* codes : {"509", "0,-1"}) {
        scriptCodes(codes);
        ads.showInterstitial(VLAnalyticsEvent("interstitial"), collect);
        settle();
        ads.showRewarded(VLAnalyticsEvent("rewarded"), collect);
        settle();
    }
    EXPECT_THAT(java.calls("AnalyticsEvent.send"),
                ElementsAre(ElementsAre("interstitial"), ElementsAre("rewarded"), ElementsAre("rewarded")));
}

TEST_F(VLAdsTest, TheBannerIsMeasuredInDesignUnitsAndAnnouncesItsChanges) {
    int changes = 0;
    int loaded = 0;
    engine::EventDispatcher::shared()->addCustomListener("VLAds_BannerVisibilityDidChange", [&](void*) { ++changes; });
    VLEventTokens tokens;
    tokens.listen<VLAds::InterstitialLoaded>([&] { ++loaded; });
    ads.initialize(true);

    ads.showBanner();
    ads.showBanner(VLBannerPosition::TopRight);
    ads.hideBanner();
    EXPECT_FALSE(ads.isBannerWanted());
    // Without a position the last one is kept, so this call asks for the top right again.
    ads.showBanner();
    EXPECT_TRUE(ads.isBannerWanted());
    report("onBannerLoad");
    report("onInterstitialLoad");
    // Three shows, one hide and the banner's load make five. The interstitial's load goes to the
    // other counter.
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(loaded, 1);
    EXPECT_THAT(java.calls("AdsManager.showBanner"),
                ElementsAre(ElementsAre("bottom center"), ElementsAre("top right"), ElementsAre("top right")));

    // Java reports fractions of the screen, and the ads object turns them into design units: 0.125
    // of the visible height is an eighth of it. The height factor is pixels per design unit, here
    // 2400 divided by the visible height.
    const auto visible = engine::Director::shared()->getVisibleSize();
    java.answer("AdsManager.getBannerHeightPercent", "0.125");
    java.answer("AdsManager.getBannerWidthPercent", "0.5");
    java.answer("AdsManager.getScreenHeightInPixels", "2400");
    for (const char* call : {"isBannerVisible", "isInterstitialReady", "isRewardedReady"})
        java.answer(std::string("AdsManager.") + call, "true");
    EXPECT_FLOAT_EQ(ads.getBannerHeight(), visible.height / 8);
    EXPECT_FLOAT_EQ(ads.getBannerWidth(), visible.width / 2);
    EXPECT_FLOAT_EQ(ads.getScreenHeightFactor(), 2400 / visible.height);
    EXPECT_TRUE(ads.isBannerVisible() && ads.isInterstitialReady() && ads.isRewardedReady());

    ads.setBannerBackgroundColor({1, 2, 171, 255});
    // Each channel becomes two lower-case hex digits, alpha last: 1 is 01, 2 is 02, 171 is ab and
    // 255 is ff.
    EXPECT_THAT(java.calls("AdsManager.setBannerBackgroundColor"), ElementsAre(ElementsAre("#0102abff")));
}

TEST(VLAdsConfigTest, ReadsThisPlatformsUnitsAndKeepsDefaultsForTheRest) {
    rapidjson::Document json;
    VLJson::parse(R"({"units": {"ios": {"appKey": "i"}, "android": {"banner": "b"}}, "bannerPosition": "top left",
                      "smartBanner": 1, "rewardCallbackWait": 2})",
                  json);
    const VLAdsConfig config(json);
    EXPECT_EQ(config.units.banner, "b");
    // The key is given for "ios" alone and must not leak into the units read here.
    EXPECT_EQ(config.units.appKey, "");
    EXPECT_EQ(config.bannerPosition, VLBannerPosition::TopLeft);
    // The config gives the number 1, not a boolean, and it must not be taken for true.
    EXPECT_FALSE(config.smartBanner);
    EXPECT_EQ(config.rewardCallbackWait, 2);

    // A null in place of an object and an unknown position must both be survived, with the
    // position falling back to the bottom centre.
    VLJson::parse(R"({"units": null, "bannerPosition": "middle"})", json);
    EXPECT_EQ(VLAdsConfig(json).bannerPosition, VLBannerPosition::BottomCenter);
}

} // namespace
