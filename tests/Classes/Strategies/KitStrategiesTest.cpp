/*
 * Checks how the strategies named in the remote config answer a kit being chosen or created, a
 * menu closing and the editor opening. A test picks a variant with use(), calls a hook of the app
 * strategy, and lets settle() run the clock until the faked platform has answered the ads. The
 * outcome is then read from three places: the reported events, the kits collected in `opened_`,
 * and the number of scenes left on the stack. Anything that waits for an ad can be checked only
 * after settle().
 */
#include "support/AppManagerFixture.h"

#include "Scene/VLBaseScene.h"
#include "Strategies/KRV/KRVAppStrategy.h"
#include "engine/Director.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// What the platform reports of an ad.
constexpr const char* Watched = "0,-1";
constexpr const char* Skipped = "0,-2";
constexpr const char* Unavailable = "509";
// Leaves the ad without an outcome, so whatever waits for it does not happen.
constexpr const char* StillShowing = "0";

} // namespace

/// A menu lies over the root scene. "Street Beat" (1) is downloaded and "Night Drive" (2) is locked.
class KitStrategies : public AppManagerFixture {
protected:
    void SetUp() override {
        start();
        app_->setUserConsent(true);
        engine.show();
        engine::Director::shared()->pushScene(menu_);
        engine.step();
        // Interstitials succeed by default; the rewarded answer is set by the tests that need one.
        java.answer("AdsManager.showInterstitial", Watched);
        tokens_.listen<events::OpenPadsKit>([this](const events::OpenPadsKit& event) {
            opened_.push_back(event.kit->getId() + " from " + event.origin);
        });
    }

    // An implementation is named by its type and ending: "strategy_kit_created" with
    // "interstitial" selects "strategy_kit_created_interstitial". With `freeKits` left at 0 there
    // is no free kit to use up first.
    void use(const std::string& type, const std::string& ending, int freeKits = 0) {
        fetchRemoteConfig("{\"" + type + "\": \"" + type + "_" + ending + R"(", "ads_interstitial_library": true,
            "ads_interstitial_kit_returned": true, "free_kits_count": )" +
                          std::to_string(freeKits) + "}");
    }

    void choose(const std::string& id) {
        // The entries of the last argument come back as parameters of the `kit_selected` event.
        hooks()->onKitSelected({kit(id), menu_, menu_->getView(), "library", {{"category_name", "FUNK"}}});
    }

    /// The ads that went on screen and the other events that were reported, once all have been answered.
    Texts settle() {
        engine.advance(2);
        Texts story;
        for (const auto& event : java.calls("AnalyticsEvent.send")) {
            if (event[0] == "ads_interstitial_showed")
                story.push_back("interstitial " + event[1].substr(event[1].find('"')));
            else if (event[0] == "ads_rewarded_completed" || event[0] == "kit_selected")
                story.push_back(event[0]);
        }
        // Each story covers only what happened since the previous one, which tests that settle
        // repeatedly rely on.
        java.forgetCalls();
        return story;
    }

    krv::AppStrategy* hooks() const { return app_->getAppStrategy(); }
    static size_t sceneCount() { return engine::Director::shared()->getSceneCount(); }

    // Held by the fixture so that it survives being popped and can be pushed again.
    engine::RefPtr<VLBaseScene> menu_ = engine::create<VLBaseScene>();
    Texts opened_;
};

struct Choice {
    const char* name;
    const char* variant;
    int freeKits;
    // The platform's answer to a rewarded ad; it matters only in the rows that get as far as
    // asking for one.
    const char* rewarded;
    std::vector<std::string> story;
    // What the manager's selection count reads after one choice; the modal variants leave it at 0.
    int countedSelections;
};

class ChoosingALockedKit : public KitStrategies, public testing::WithParamInterface<Choice> {};

TEST_P(ChoosingALockedKit, OpensAndUnlocksIt) {
    const Choice& choice = GetParam();
    use("strategy_kit_selected", choice.variant, choice.freeKits);
    java.answer("AdsManager.showRewarded", choice.rewarded);
    choose("2");

    EXPECT_EQ(settle(), choice.story);
    EXPECT_THAT(opened_, ElementsAre("2 from library"));
    // Only the root scene is left, so the menu was closed along the way.
    EXPECT_EQ(sceneCount(), 1u);
    EXPECT_TRUE(kit("2")->isUnlocked());
    EXPECT_EQ(app_->getKitSelectionsCount(), choice.countedSelections);
}

// While a free kit remains, the rewarded and modal variants settle for the "library" interstitial.
// Once none remains, a rewarded ad that is skipped or unavailable is followed by a "kit_selected"
// interstitial, and the kit opens all the same. The unknown variant ends exactly as the rewarded
// modal does.
const Choice Choices[] = {
    {"Free", "free", 0, Watched, {}, 1},
    {"Interstitial", "interstitial", 0, Watched, {R"(interstitial "library")"}, 1},
    {"RewardedWhileKitsAreFree", "rewarded", 1, Watched, {R"(interstitial "library")"}, 1},
    {"RewardedWatched", "rewarded", 0, Watched, {"ads_rewarded_completed"}, 1},
    {"RewardedSkipped", "rewarded", 0, Skipped, {R"(interstitial "kit_selected")"}, 1},
    {"RewardedUnavailable", "rewarded", 0, Unavailable, {R"(interstitial "kit_selected")"}, 1},
    {"InterstitialModalWhileKitsAreFree", "interstitial_modal", 1, Watched, {R"(interstitial "library")"}, 0},
    {"RewardedModalWhileKitsAreFree", "rewarded_modal", 1, Watched, {R"(interstitial "library")", "kit_selected"}, 0},
    {"UnknownVariantIsTheDefault", "unheard_of", 1, Watched, {R"(interstitial "library")", "kit_selected"}, 0},
};

INSTANTIATE_TEST_SUITE_P(Variants, ChoosingALockedKit, testing::ValuesIn(Choices),
                         [](const auto& test) { return test.param.name; });

TEST_F(KitStrategies, TheShippedConfigOpensAnyKitAtOnceAndReportsTheChoice) {
    choose("2");
    // Checked without settle(): the kit has to open within the call itself, waiting for no ad.
    EXPECT_THAT(opened_, ElementsAre("2 from library"));
    EXPECT_THAT(java.calls("AnalyticsEvent.send"),
                ElementsAre(Texts{"kit_selected", R"(category_name="FUNK")", "kit_is_downloaded=false",
                                  R"(kit_name="Night Drive")", R"(location="library")", "user_kit=false"}));
}

TEST_F(KitStrategies, ARewardedAdIsAskedForOnlyWhenTheFreeKitsAreUsedUp) {
    merge(R"({"kits": [{"id": 3}]})");
    use("strategy_kit_selected", "rewarded", 1);
    java.answer("AdsManager.showRewarded", StillShowing);
    // Kit 2 uses up the single free kit. Kit 1 is already downloaded and needs no ad. Kit 3 then
    // has to wait for a rewarded ad that never reports an outcome, so it neither opens nor
    // unlocks.
    for (const char* id : {"2", "1", "3"}) {
        choose(id);
        settle();
    }
    EXPECT_THAT(opened_, ElementsAre("2 from library", "1 from library"));
    EXPECT_FALSE(kit("3")->isUnlocked());
}

TEST_F(KitStrategies, AnAdsOutcomeOutlivesItsStrategyAndTheCallersKit) {
    use("strategy_kit_created", "interstitial");
    auto made = engine::makeRef<VLUserKit>();
    made->setId("u-1");
    hooks()->onKitCreated(made);
    // The ad is still pending when the test lets go of the kit and configure() sets the strategies
    // up anew, so the pending outcome needs its own hold on what it uses.
    made.reset();
    hooks()->configure();
    EXPECT_THAT(opened_, IsEmpty());

    EXPECT_THAT(settle(), ElementsAre(R"(interstitial "kit_created")"));
    EXPECT_THAT(opened_, ElementsAre("u-1 from kit_created"));
}

TEST_F(KitStrategies, EachMomentIsAnsweredWithOrWithoutItsInterstitial) {
    struct Moment {
        const char* type;
        std::string placement;
        std::function<void()> hook;
        // The root and the menu make 2. Closing the menu leaves 1, an editor scene on top makes 3,
        // and a null editor adds nothing.
        size_t scenesAfter;
    };
    const Moment moments[] = {
        {"strategy_kit_created", "kit_created", [&] { hooks()->onKitCreated(kit("2")); }, 1},
        {"strategy_menu_close", "kit_returned", [&] { hooks()->onMenuClosed(); }, 1},
        {"strategy_kit_edit_open", "kit_edit_opened", [&] { hooks()->onEditKitOpened(engine::create<VLBaseScene>()); },
         3},
        {"strategy_kit_edit_open", "kit_edit_opened", [&] { hooks()->onEditKitOpened(nullptr); }, 2},
    };
    for (const Moment& moment : moments) {
        // Declared as std::string so that the comparison with "free" below compares text; with
        // `auto` it would compare pointers.
        for (const std::string variant : {"free", "interstitial"}) {
            SCOPED_TRACE(moment.type + ("_" + variant));
            // An earlier pass may have closed the menu or left an editor on top, so each one
            // rebuilds the same two scenes.
            engine::Director::shared()->popToRootScene();
            engine::Director::shared()->pushScene(menu_);
            use(moment.type, variant);

            moment.hook();
            EXPECT_EQ(settle(), variant == "free" ? Texts{} : Texts{"interstitial \"" + moment.placement + "\""});
            EXPECT_EQ(sceneCount(), moment.scenesAfter);
        }
    }
}

TEST_F(KitStrategies, AnImplementationOfAnotherTypeSelectsTheDefault) {
    // The name belongs to a real implementation, but of the kit-created type. The menu must still
    // close by its default, and the kit-created moment must not gain a second strategy that would
    // open the kit twice.
    fetchRemoteConfig(R"({"strategy_menu_close": "strategy_kit_created_free"})");
    hooks()->onMenuClosed();
    EXPECT_EQ(sceneCount(), 1u);

    hooks()->onKitCreated(kit("2"));
    EXPECT_THAT(opened_, ElementsAre("2 from kit_created")) << "by one strategy, not two";
}
