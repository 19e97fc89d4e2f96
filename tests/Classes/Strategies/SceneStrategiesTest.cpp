/*
 * Runs the whole app offline under different remote configs and checks two choices: the scene it
 * begins with, and the ads that surround a tutorial. Each table row is one configuration with its
 * expected result. The first test asks the manager for its initial scene directly, while the
 * second opens and closes a tutorial twice through the app strategy and reads the ads from the
 * platform's call history.
 */
#include "Controllers/VLTutorialController.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "Misc/VLFile.h"
#include "Models/VLPadsKit.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "Scenes/VLWalkthroughScene.h"
#include "Strategies/KRV/KRVAppStrategy.h"
#include "support/App.h"

#include <gmock/gmock.h>

namespace {

// Generic so that both tables can share it; googletest needs the names to be unique within a suite
// and free of spaces.
constexpr auto caseName = [](const auto& test) { return test.param.name; };

struct FirstScene {
    const char* name;
    const char* remoteConfig;
    /// Empty for the play screen.
    std::string walkthrough;
};

// The last row names an implementation of the wrong type, which gives the same walkthrough as an
// empty config.
const FirstScene FirstScenes[] = {
    {"Default", "{}", "WalkthroughNew"},
    {"FourPages", R"({"strategy_create_walkthrough_scene": "strategy_create_walkthrough_scene_4_pages"})",
     "Walkthrough"},
    {"Pads", R"({"strategy_create_initial_scene": "strategy_initial_scene_pads"})", ""},
    {"AnotherTypesImplementation", R"({"strategy_create_initial_scene": "strategy_menu_close_free"})",
     "WalkthroughNew"},
};

class TheFirstScene : public testing::TestWithParam<FirstScene> {};

TEST_P(TheFirstScene, IsTheWalkthroughThatWasChosenAndOnlyAtTheFirstStart) {
    const test::App app({.online = false, .remoteConfig = GetParam().remoteConfig});
    KRVPadsAppManager* manager = KRVPadsAppManager::shared();
    if (!GetParam().walkthrough.empty()) {
        const auto* walkthrough = dynamic_cast<VLWalkthroughScene*>(manager->getInitialScene());
        ASSERT_NE(walkthrough, nullptr);
        EXPECT_EQ(walkthrough->getPackageName(), GetParam().walkthrough);
        // Moves past the first start, so the second request below must give the play screen. Rows
        // without a walkthrough skip this and must give it at the very first start.
        manager->incrementGameStartCount();
    }
    EXPECT_NE(dynamic_cast<KRVPadsScene*>(manager->getInitialScene()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Variants, TheFirstScene, testing::ValuesIn(FirstScenes), caseName);

struct TutorialVisits {
    const char* name;
    std::string open;
    std::string close;
    bool isDefaultKit;
    // A newcomer has no counted kit selection yet.
    bool isNewcomer;
    const char* rewardedCodes;
    /// The ads asked for while the tutorial is opened and closed twice: I an interstitial, R a rewarded one.
    std::string ads;
};

// Two visits with one interstitial each read "II". A watched rewarded ad unlocks the tutorial, so
// the second visit asks for nothing: "R". A skipped one is followed by an interstitial and asked
// for again next time: "RIRI".
const TutorialVisits Visits[] = {
    {"Free", "free", "free", false, false, "509", ""},
    {"InterstitialOnClosing", "free", "interstitial", false, false, "509", "II"},
    {"InterstitialOnOpening", "interstitial", "free", false, false, "509", "II"},
    {"NoInterstitialForANewcomer", "interstitial", "free", false, true, "509", ""},
    {"RewardedUnlocksForGood", "rewarded", "free", false, false, "0,-1", "R"},
    {"RewardedSkippedStaysLocked", "rewarded", "free", false, false, "0,-2", "RIRI"},
    {"TheDefaultKitIsNeverLocked", "rewarded", "free", true, false, "509", ""},
};

class ATutorial : public testing::TestWithParam<TutorialVisits> {};

TEST_P(ATutorial, OpensAndClosesBehindItsAds) {
    const TutorialVisits& visits = GetParam();
    test::App app({.online = false,
                   .remoteConfig = R"({"strategy_tutorial_open": "strategy_tutorial_open_)" + visits.open +
                                   R"(", "strategy_tutorial_close": "strategy_tutorial_close_)" + visits.close +
                                   "\"}"});
    app.goToPads();
    KRVPadsAppManager* manager = KRVPadsAppManager::shared();
    KRVPadsScene* scene = KRVPadsScene::shared();
    VLPadsKit* kit = scene->getKit();
    // Any other id stops the kit from counting as the default one. It is set before the tutorial's
    // path is asked for, so that the file is written for the kit as it will be opened.
    if (!visits.isDefaultKit)
        kit->setId("999");
    if (!visits.isNewcomer)
        manager->incrementKitSelectionsCount();
    VLFile::writeString(
        R"([{"pad": 100, "time": 0}, {"pad": 1, "time": 0}, {"pad": 2, "time": 1}, {"pad": 1, "time": 2}])",
        manager->getPathResolver()->getTutorialPath(kit));
    app.java.answer("AdsManager.showRewarded", visits.rewardedCodes);
    // Drops the calls made while the app was starting, so that the history holds just those of the
    // two visits.
    app.java.forgetCalls();

    for (int visit = 0; visit < 2; ++visit) {
        manager->getAppStrategy()->onTutorialPressed(scene, kit);
        // An ad may come first, so the tutorial is waited for rather than expected at once.
        // Waiting for the close as well keeps the second visit from overlapping the first.
        ASSERT_TRUE(app.stepUntil([&] { return scene->getTutorialController()->isTutorialOn(); }));
        manager->getAppStrategy()->onTutorialClose(scene);
        ASSERT_TRUE(app.stepUntil([&] { return !scene->getTutorialController()->isTutorialOn(); }));
    }

    std::string ads;
    // Letters are added in call order, so the comparison checks the sequence of the ads as well as
    // their number.
    for (const std::string& call : app.java.history()) {
        if (call.starts_with("AdsManager.showInterstitial"))
            ads += 'I';
        else if (call.starts_with("AdsManager.showRewarded"))
            ads += 'R';
    }
    EXPECT_EQ(ads, visits.ads);
}

INSTANTIATE_TEST_SUITE_P(Variants, ATutorial, testing::ValuesIn(Visits), caseName);

} // namespace
