/*
 * Runs the app from its very first launch, mostly with no network, and checks what a new player
 * meets on the way to the pads. The first test lets goToPads() walk through the opening scenes,
 * while the frame-by-frame tests answer them with passFirstScenes() and then sample thirty frames
 * of the pads scene. The last test starts with a selected kit that cannot be fetched and checks
 * that the screen works without a kit and recovers once one is opened.
 */
#include "PlayScreen.h"

#include "Controllers/VLPadsController.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLLocalization.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Models/PadGrid.h"
#include "Models/VLUserKit.h"
#include "Scenes/VLGdprScene.h"
#include "Scenes/VLWalkthroughScene.h"
#include "engine/Application.h"
#include "engine/Director.h"

namespace {

using test::Ui;

class FirstStart : public testing::TestWithParam<engine::Size> {};

/// For a frame by frame look at a first start: answers the consent and closes the walkthrough, true while one shows.
bool passFirstScenes() {
    engine::Scene* running = engine::Director::shared()->getRunningScene();
    if (dynamic_cast<VLGdprScene*>(running))
        Ui::tap("btnAccept");
    else if (dynamic_cast<VLWalkthroughScene*>(running))
        Ui::tap("btnClose");
    else
        return false;
    return true;
}

TEST_P(FirstStart, LeadsThroughConsentAndWalkthroughToPadsThatAllSoundWithNoNetwork) {
    test::App app({.size = GetParam(), .online = false});
    app.goToPads();
    EXPECT_TRUE(KRVPadsAppManager::shared()->wasGDPRAlreadyShowed());

    const KRVPadsScene& scene = *KRVPadsScene::shared();
    for (int index = 0; index < pads::PadCount; ++index) {
        // True once in the loop, at the first pad of the second page, so the side is switched a
        // single time; the wait lets the slide end before the next press.
        if (index == VLPage::PadCount) {
            Ui::tap("navigationBar.btnChangeSide");
            app.advance(0.3f);
        }
        // Silences the previous pad and renders its tail away, so the peak measured below belongs
        // to this pad alone.
        scene.getPadsController()->stopAll();
        app.audio.renderSeconds(0.1);
        Ui::press(*scene.getPad(index));
        EXPECT_GT(app.audio.renderSeconds(0.25).peak(), 0.005f) << index;
        Ui::release();
    }
}

// Page A has been in its place from the start, so nothing slides it in.
TEST_P(FirstStart, BringsInPadsThatStandInTheirPlaceFromTheFirstFrame) {
    test::App app({.size = GetParam(), .online = false});
    int frames = 0;
    int framesAskew = 0;
    ASSERT_TRUE(app.stepUntil([&] {
        if (passFirstScenes())
            return false;
        if (const KRVPadsScene* scene = KRVPadsScene::shared(); scene && scene->isRunning()) {
            // The comparison adds 1 for each frame in which page A is off its place, so even one
            // askew frame out of thirty fails the test.
            framesAskew += scene->getChild("imgWhiteA")->getX() != 0;
            ++frames;
        }
        return frames == 30;
    }));
    EXPECT_EQ(framesAskew, 0);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, FirstStart, testing::Values(engine::Size{540, 960}, engine::Size{768, 1024}));

TEST(FirstStartOffer, ShowsOverTheLoadedKitStandingInItsPlaceWithNoSpinnerThroughIt) {
    test::App app({.online = false});
    int framesOffered = 0;
    int framesOverAWait = 0;
    ASSERT_TRUE(app.stepUntil([&] {
        if (passFirstScenes())
            return false;
        if (const KRVPadsScene* scene = KRVPadsScene::shared(); scene && Ui::isShowing("modalTutorial")) {
            // The conditions are joined into one bool, so a frame counts once however many of them
            // hold.
            framesOverAWait += scene->isWaitingForKit() || !scene->getPadsController()->getInstrument().isAllLoaded() ||
                               scene->getChild("imgWhiteA")->getX() != 0;
            ++framesOffered;
        }
        return framesOffered == 30;
    }));
    EXPECT_EQ(framesOverAWait, 0);
}

TEST(PlayScreenWithoutAKit, StaysUsableWhenTheSelectedKitCannotBeFetched) {
    test::App app(
        {.online = false, .remoteConfig = R"({"strategy_create_initial_scene": "strategy_initial_scene_pads"})"});
    auto* manager = KRVPadsAppManager::shared();
    // The kit is known to the database and selected, but has no files, and with the network off it
    // cannot get them.
    const auto deleted = engine::makeRef<VLUserKit>();
    deleted->setId("deleted");
    manager->getDatabase()->addOrUpdateUserKit(deleted);
    manager->saveSelectedKit(deleted);
    manager->setUserConsent(true);
    KRVKitLessonUtils::markSchoolModeAsIntroduced();

    const auto showsAlert = [] {
        // The scene may not exist yet while the app starts, so it is tested before the texts are
        // read.
        return KRVPadsScene::shared() &&
               testing::Value(Ui::showingTexts(), testing::Contains(VLLocalization::get("app.general.check_network")));
    };
    ASSERT_TRUE(app.stepUntil(showsAlert));
    app.pressBack();
    app.advance(0.5f);

    KRVPadsScene& scene = *KRVPadsScene::shared();
    // Everything up to openKit() below runs with a null kit: a pad tap, the tutorial button, and a
    // trip to the background and back.
    ASSERT_FALSE(scene.getKit());
    Ui::tap(*scene.getPad(0));
    EXPECT_TRUE(app.audio.renderSeconds(0.1).isSilent());
    ui::EventContext click(ui::UIEvent::Click);
    scene.tutorialButtonPressed(click);
    engine::Application::shared()->enterBackground();
    engine::Application::shared()->enterForeground();

    scene.openKit(manager->getDefaultSchoolModeKit());
    EXPECT_TRUE(app.stepUntil([&] { return scene.getPad(0)->isEnabled(); }));
}

} // namespace
