/*
 * Checks the seasonal pad skin offered through the remote configuration: accepting or declining
 * it, earning a skin by an ad, and choosing one during a lesson. The tests answer the offer, then
 * compare the skin of the first pad with the classic and the Halloween one, and in places the
 * stored choice and the packages' use counts. Putting a skin on may be delayed, by a kit still to
 * be opened or a lesson under way, while the choice is already stored. The last test checks that
 * the stored skin survives a restart only while its season lasts.
 */
#include "PlayScreen.h"

#include "Components/Lessons/VLLessonPadSkinComponent.h"
#include "Components/Lessons/VLLessonStepComponent.h"
#include "Controllers/VLSkinController.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLUserData.h"
#include "engine/Director.h"
#include "support/LessonPlayer.h"
#include "support/TempFolder.h"

namespace {

using test::Ui;
using testing::ElementsAre;

class LiveOps : public test::PlayScreen {
protected:
    LiveOps() : PlayScreen({.remoteConfig = R"({"live_ops_mode": "halloween"})"}) {}

    // The second of waiting brings up the offer, which answerModal() requires to be showing.
    void SetUp() override {
        PlayScreen::SetUp();
        app.advance(1);
    }

    std::string skinOnPads() { return pad(0).getSkin()->getItemUrl(); }

    static constexpr const char* Classic = "ui://Skin_padClasses/padClasses";
    static constexpr const char* Halloween = "ui://Skin_padHalloween/padHalloween";
    static constexpr const char* Offer = "- Get the new Halloween pad skin for free";

    void answerModal(const std::string& button) {
        ASSERT_TRUE(shows(Offer));
        // Finds the modal by the item it was made from, then reaches the button by its path
        // inside: "n24" accepts and "n23" declines.
        for (const auto& child : scene().getView()->getChildren()) {
            if (child->getItemUrl() == "ui://GlobalComponents/componentLiveOps")
                return Ui::tap(*child->as<ui::Component>()->getChildByPath("n1." + button));
        }
    }
};

TEST_F(LiveOps, AcceptingDressesThePadsWithTheNextKit) {
    answerModal("n24");
    engine::Director::shared()->popToRootScene();
    app.step(2);
    EXPECT_FALSE(shows(Offer));
    // Accepting alone changes nothing on the pads; the skin goes on when the next kit opens.
    EXPECT_EQ(skinOnPads(), Classic);

    open(installKit("Tones"));
    EXPECT_FALSE(shows(Offer));
    EXPECT_EQ(skinOnPads(), Halloween);
    EXPECT_EQ(VLUserData::shared()->getString("selected_skin", ""), "padHalloween");
    Ui::press(pad(OneShot));
    EXPECT_EQ(lightOf(OneShot), 1);
    EXPECT_THAT(listen(), ElementsAre(OneShot));

    // An unknown name falls back to the classic skin, and the use count of 0 shows that the
    // Halloween package was let go.
    scene().getSkinController()->setSkinName("no such skin");
    EXPECT_EQ(skinOnPads(), Classic);
    EXPECT_EQ(ui::Package::getUseCount("Skin_padHalloween"), 0);
}

TEST_F(LiveOps, DecliningAsksAgainInALaterRun) {
    answerModal("n23");
    EXPECT_FALSE(shows(Offer));
    EXPECT_EQ(VLUserData::shared()->getInt(VLPadsAppManager::kRetryLiveOps, 0), 1);
    EXPECT_FALSE(KRVPadsAppManager::shared()->shouldLoadLOSkin());
}

TEST_F(LiveOps, SkinFromTheListIsEarnedByAnAdAndFreeWhenThereIsNone) {
    answerModal("n23");
    Ui::tap("navigationBar.btnNavSkin");
    app.advance(0.5f);

    // The order matters: the first answer leaves the classic skin on, the second earns row 1, and
    // the third has to change the skin back, which shows only because Halloween is on by then.
    const struct {
        const char* ad;
        const char* row;
        const char* skin;
    } choices[] = {{"0,-2", "1", Classic}, {"0,-1", "1", Halloween}, {"509", "0", Classic}};
    for (const auto& [ad, row, skin] : choices) {
        app.java.answer("AdsManager.showRewarded", ad);
        Ui::tap(std::string("modalSkins.n97.") + row);
        // The first case expects no change, so stepUntil() alone would succeed at once; the wait
        // gives a wrongly granted skin time to appear.
        app.advance(1);
        EXPECT_TRUE(app.stepUntil([&, skin = skin] { return skinOnPads() == skin; })) << ad;
    }

    app.pressBack();
    EXPECT_FALSE(Ui::isShowing("modalSkins"));
}

// A rewarded ad may answer with a skin at any moment, also once a lesson is open or running over the pads.
TEST_F(LiveOps, ASkinChosenDuringALessonGoesOnThePadsWhenItEnds) {
    answerModal("n23");
    test::LessonPlayer::skipGuides();
    test::LessonPlayer player(app);
    VLLessonController& lessons = test::LessonPlayer::controller();
    constexpr int Kick = 10, Snare = 11, Note = 4;
    const VLLesson lesson{{{Kick, 0}, {Snare, 1}, {Note, 2}}, 4};
    const auto kitLessons = std::make_shared<KRVKitLesson>(scene().getKit(), 120, std::vector{lesson, lesson});
    // Reads how far the ring on a pad's lesson skin has filled, which needs the lesson's own skin
    // to be on that pad.
    const auto ringOf = [&](int number) {
        return lessons.getSkinOf({number})->getStepComponent()->getFillImage()->getFillAmount();
    };

    bool opened = false;
    scene().openLesson(kitLessons, 0, false, [&] { opened = true; });
    ASSERT_TRUE(app.stepUntil([&] { return opened; }));
    // The lesson is open but not started, so the skin still goes on at once; start() then brings
    // back the classic one.
    scene().getSkinController()->setSkinName("padHalloween");
    EXPECT_EQ(skinOnPads(), Halloween);

    lessons.start(VLLessonMode::Listen);
    EXPECT_EQ(skinOnPads(), Classic);
    player.advanceTo(1.65f);
    EXPECT_NEAR(ringOf(Note), 0.5f, 0.05f);

    // While the lesson runs, the choice is only stored. It reaches the pads in closeSchoolMode(),
    // not when listening ends.
    scene().getSkinController()->setSkinName("padHalloween");
    EXPECT_EQ(skinOnPads(), Classic);
    EXPECT_EQ(VLUserData::shared()->getString("selected_skin", ""), "padHalloween");
    player.listen();
    EXPECT_EQ(skinOnPads(), Classic);

    lessons.closeSchoolMode();
    EXPECT_EQ(skinOnPads(), Halloween);
    EXPECT_EQ(ui::Package::getUseCount("Skin_padClasses"), 0);
}

TEST(SeasonSkin, IsKeptAcrossRunsUntilItsSeasonEnds) {
    const test::TempFolder folder;
    const auto run = [&](const std::string& season, const std::string& expectedSkin) {
        // A process for each run starts the shared managers afresh, so only the folder carries
        // anything over, as between real launches.
        test::inOwnProcess([&] {
            // The raw string ends just after the opening quote of the value, so season "none"
            // gives {"live_ops_mode": "none"}.
            test::App app({.folder = folder.path(), .remoteConfig = R"({"live_ops_mode": ")" + season + "\"}"});
            app.goToPads();
            EXPECT_THAT(KRVPadsScene::shared()->getPad(0)->getSkin()->getItemUrl(), testing::EndsWith(expectedSkin));
            KRVPadsScene::shared()->getSkinController()->setSkinName("padHalloween");
        });
    };
    // Each run checks the skin before choosing Halloween, so it sees what the previous run left:
    // nothing at first, then Halloween, which the end of the season takes away.
    run("halloween", "padClasses");
    run("halloween", "padHalloween");
    run("none", "padClasses");
}

} // namespace
