/*
 * Starts the whole app under different conditions and follows which scene comes next, from the
 * splash through consent and walkthrough to the pads. Answers, consent and progress live in the
 * app's folder, so a test that needs a second start runs the first in a process of its own and
 * hands the same folder on. Conditions such as a stalled service or a damaged file are set up with
 * launch held back, because start-up acts on them at once. Outcomes are read from the running
 * scene, the texts on show, the service's requests and the Java calls.
 */
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLExternalLink.h"
#include "Misc/VLFile.h"
#include "Misc/VLString.h"
#include "Misc/VLUserData.h"
#include "Scene/VLLibrarySplashScene.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "Scenes/VLGdprScene.h"
#include "Scenes/VLPadsSplashScene.h"
#include "Scenes/VLSplashScene.h"
#include "Scenes/VLWalkthroughScene.h"
#include "engine/Director.h"
#include "support/App.h"
#include "support/FileModes.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace {

using test::Ui;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr auto GeoCheck = "/getconfig/gdpr";

template <typename Scene>
bool isRunning() {
    return dynamic_cast<Scene*>(engine::Director::shared()->getRunningScene()) != nullptr;
}

// Steps frames until the scene runs and gives false if it does not come in time, so the caller
// decides whether the test can go on.
template <typename Scene>
bool reaches(test::App& app) {
    return app.stepUntil(isRunning<Scene>);
}

// A text that still begins like a key, such as "app.general.download_refused", is one for which no
// translation was found.
void expectNoKeyShows() {
    EXPECT_THAT(Ui::showingTexts(), Each(Not(testing::ContainsRegex("^(app|APP|velmolib)\\."))));
}

TEST(StartUp, AFirstStartWithoutConsentLeadsThroughTheWalkthroughToThePads) {
    test::App app;
    app.advance(2.4f);
    ASSERT_TRUE(isRunning<VLSplashScene>());
    EXPECT_THAT(Ui::showingTexts(), Contains("Best with wired headphones"));
    EXPECT_TRUE(app.service->requests(GeoCheck).empty());

    // The region check is sent only after the 2.4 seconds tested above, and its answer here leads
    // past the consent screen.
    ASSERT_TRUE(reaches<VLWalkthroughScene>(app));
    EXPECT_TRUE(VLAppManager::shared()->wasGDPRAlreadyShowed());
    EXPECT_THAT(app.java.calls("AnalyticsEvent.send"), Contains(ElementsAre("walkthrough_started")).Times(1));
    expectNoKeyShows();
    Ui::tap("btnTerm");
    EXPECT_THAT(app.openedUrls, ElementsAre(VLExternalLink::getLink(VLExternalLink::TermsOfService)));

    // A second play screen would throw.
    for (const char* button : {"btnNext", "btnAccept01", "btnAccept01", "btnClose"})
        Ui::tap(button);
    // btnAccept01 was tapped twice and btnClose after it, yet only one play screen may be on the
    // stack.
    app.advance(1);
    EXPECT_TRUE(isRunning<KRVPadsScene>());
    EXPECT_EQ(engine::Director::shared()->getSceneCount(), 1u);
}

TEST(StartUp, AFailedRegionCheckAsksForConsentAndTheFirstAnswerLasts) {
    const test::TempFolder data;
    // The child process takes its singletons with it when it ends, so the second app below knows
    // only what was written to the folder.
    test::inOwnProcess([&] {
        test::App app({.folder = data.path(), .online = false});
        ASSERT_TRUE(reaches<VLGdprScene>(app));
        expectNoKeyShows();
        Ui::tap("componentText.btnPrivacy");
        EXPECT_THAT(app.openedUrls, ElementsAre(VLExternalLink::getGlobalLink(VLExternalLink::PrivacyPolicy)));

        Ui::tap("btnNotAccept");
        // The refusal has already been taken, so this tap must change nothing. The second start
        // proves it: consent is still false.
        Ui::tap("btnAccept");
        EXPECT_TRUE(reaches<VLWalkthroughScene>(app));
    });

    test::App app({.folder = data.path()});
    ASSERT_TRUE(reaches<KRVPadsScene>(app));
    EXPECT_FALSE(VLAppManager::shared()->userConsent());
    // A stored answer makes the region check needless, so the second start does not ask the
    // service at all.
    EXPECT_TRUE(app.service->requests(GeoCheck).empty());
}

TEST(StartUp, TheSplashWaitsForTheRegionCheckAndBackOnlyLeavesTheApp) {
    test::App app({.launch = false});
    // Has to come before launch, or the check could be answered before the stall takes hold.
    app.service->stall(GeoCheck);
    app.launch();
    app.advance(5);
    app.pressBack();
    app.step();

    EXPECT_TRUE(isRunning<VLSplashScene>());
    EXPECT_THAT(app.java.history(), Contains(testing::HasSubstr("Background")));
    app.service->recover();
}

TEST(StartUp, RemoteConfigPicksTheSeasonsSplashAndTheLongWalkthrough) {
    test::App app({.remoteConfig = R"({"live_ops_mode": "halloween",
        "strategy_create_walkthrough_scene": "strategy_create_walkthrough_scene_4_pages"})"});
    ASSERT_TRUE(reaches<VLWalkthroughScene>(app));
    const std::pair<const char*, const char*> pages[] = {
        {"OVER 800 SONGS FOR YOU!", "btnNext0"},
        {"MUSIC FOR EVERYONE!", "btnNext1"},
        {"EASY TO PLAY!", "btnNext2"},
        {"CONTINUE", "btnAccept01"},
    };
    // The text is checked before its button is tapped, which proves the order of the four pages as
    // well as their content.
    for (const auto& [text, button] : pages) {
        EXPECT_THAT(Ui::showingTexts(), Contains(text));
        Ui::tap(button);
    }
    EXPECT_TRUE(reaches<KRVPadsScene>(app));

    app.show(VLAppManager::shared()->getSplashScene());
    app.advance(1);
    EXPECT_EQ(VLBaseScene::running()->getPackageName(), "KRVlashScreenHalloween");
    EXPECT_THAT(Ui::showingTexts(), Contains("Best with wired headphones"));
}

TEST(StartUp, ProgressThatCannotBeReadIsSaidWithWhereItIsKept) {
    struct Case {
        const char* what;
        std::function<void(const std::string& file)> damage;
        const char* told;
        /// Where the bytes are kept.
        const char* keptAs;
    };
    // In the first case the text written below is itself what the app cannot read, so no more
    // damage is needed and the bytes move to a new name. In the second the file stays where it is
    // and must not be written over.
    const Case cases[] = {
        {"another key's bytes", [](const std::string&) {},
         "Your progress could not be read, so the app starts afresh. What was there is kept in {0}.",
         "user_data.dat.unreadable"},
        {"no permission to read it", [](const std::string& file) { chmod(file.c_str(), 0); },
         "Your progress in {0} could not be read, so nothing is saved over it until it can be.", "user_data.dat"},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.what);
        const test::TempFolder home;
        test::inOwnProcess([&] {
            // Root can read a file whatever its mode, so without this the chmod to 0 would not
            // bind a test run as root.
            const test::HeldToFileModes asAUser;
            test::App app({.folder = home.path(), .launch = false});
            const std::string file = app.path("user_data.dat");
            VLFile::writeString("old progress", file);
            shown.damage(file);
            app.launch();
            const std::string message = VLString::captureStringArguments(shown.told, app.path(shown.keptAs).c_str());
            ASSERT_TRUE(app.stepUntil([&] { return testing::Value(Ui::showingTexts(), Contains(message)); }));
            Ui::tap("btn0");
            app.goToPads();
            // A change made after the message gives the app a reason to save. The old bytes must
            // outlast it, and the message must not come back.
            VLUserData::shared()->setBool("probe", true, true);
            app.advance(1);
            EXPECT_THAT(Ui::showingTexts(), testing::Not(Contains(HasSubstr("progress"))));
            // Gives back the right to read, which the check below needs in the second case. Done
            // any earlier, it would let the app read the file.
            chmod(app.path(shown.keptAs).c_str(), 0644);
            EXPECT_EQ(VLFile::readString(app.path(shown.keptAs)), "old progress");
        });
    }
}

TEST(StartUp, ProgressThatCannotBeSavedIsSaidOnceAndSavedAtTheNextChangeThatCan) {
    static constexpr auto Unsaved = "could not be read, so nothing is saved over it until it can be.";
    const auto saysUnsaved = [] { return testing::Value(Ui::showingTexts(), Contains(HasSubstr(Unsaved))); };
    test::App app({.launch = false});
    // A folder in the file's place, which cannot be read, and a link in the way of the name it would be kept under.
    ASSERT_TRUE(VLDirectory::create(app.path("user_data.dat")));
    std::filesystem::create_symlink("nowhere", app.path("user_data.dat.unreadable"));
    app.launch();

    ASSERT_TRUE(app.stepUntil(saysUnsaved));
    EXPECT_FALSE(isRunning<VLSplashScene>());
    Ui::tap("btn0");
    app.goToPads();
    // Another change while the folder is still in the way: it cannot be saved either, but the user
    // is not told again.
    VLPadsAppManager::shared()->incrementKitSelectionsCount();
    app.advance(1);
    EXPECT_FALSE(saysUnsaved());

    ASSERT_TRUE(VLDirectory::remove(app.path("user_data.dat")));
    // With the folder gone, the next change is enough to write the file, with no restart.
    VLUserData::shared()->setBool("probe", true, false);
    EXPECT_TRUE(VLFile::exists(app.path("user_data.dat")));
}

TEST(StartUp, TheLibrarysOwnScenesLeadOn) {
    test::App app;
    app.show(VLAppManager::shared()->getVelmoSplashScene());
    app.advance(2.9f);
    EXPECT_THAT(Ui::showingTexts(), Contains("VELMO"));
    app.advance(0.2f);
    EXPECT_TRUE(isRunning<VLSplashScene>());

    auto params = std::make_unique<VLPadsSplashSceneParams>();
    params->completion = [] {
        // The qualified name switches off virtual dispatch, so the scene comes from
        // VLPadsAppManager itself even if the running manager overrides the method. Its refusal
        // button is btnDoNotAccept, not the btnNotAccept used above.
        engine::Director::shared()->replaceScene(VLPadsAppManager::shared()->VLPadsAppManager::getGDPRScene());
    };
    app.show(VLPadsSplashScene::create(std::move(params)));
    EXPECT_GT(VLBaseScene::running()->getView()->getChildCount(), 0);
    app.advance(3.1f);
    ASSERT_TRUE(isRunning<VLGdprScene>());
    Ui::tap("btnDoNotAccept");
    EXPECT_FALSE(VLAppManager::shared()->userConsent());
}

} // namespace
