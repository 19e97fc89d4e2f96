/*
 * Takes a new user through the guides of the first lessons and checks what each one says, blocks
 * and leaves behind. A guide speaks through the play screen's bubble and a picture of the hands,
 * while LessonPlayer opens, hears and plays the lessons beneath it. Guides that have been
 * completed are remembered, so a test depends on what its app has already been through, and the
 * tablet test carries that memory over a restart. The later tests look at the hint for those who
 * decline the introduction, and at a guide put together by hand.
 */
#include "Components/Guide/VLGuideComponents.h"
#include "Components/Guide/VLSimpleGuide.h"
#include "Components/Lessons/VLLessonFeedbackComponent.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "UI/VLPopUpComponent.h"
#include "support/App.h"
#include "support/LessonPlayer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using test::LessonPlayer;
using test::Ui;
using testing::Contains;
using testing::HasSubstr;

namespace {

class Guides : public testing::Test {
protected:
    // Looked up at each call and dereferenced unchecked, so it may be used only once the app has
    // reached the play screen.
    static KRVPadsScene& scene() { return *KRVPadsScene::shared(); }

    /// The guides' bubble as one line; empty when it is hidden.
    static std::string hint() {
        std::string text = scene().getInfoPopUp()->isShown()
                               ? VLFairyUtils::findChild(scene().getInfoPopUp(), "title")->getText()
                               : "";
        // The bubble may break its text anywhere; with spaces instead, a phrase is found wherever
        // the line ends.
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }

    // The half second lets whatever the last step set in motion come to rest before the tap, and
    // the two frames after it let the tap take effect.
    void tap(const std::string& path) {
        app.advance(0.5f);
        Ui::tap(path);
        app.step(2);
    }

    /// Listens, reads the picture of the hands, and plays the lesson to its result.
    void follow(const std::string& hands, const std::string& firstStepHint, float lateBy = 0) {
        player.listen();
        EXPECT_THAT(Ui::text("n1.n4"), HasSubstr(hands));

        tap("n1.n3");
        EXPECT_THAT(hint(), HasSubstr(firstStepHint));

        player.play(lateBy);
        EXPECT_EQ(hint(), "");
    }

    // Works from a lesson's result page, where btn01 leads on to the next lesson and btn02 repeats
    // the same one.
    void next(unsigned lesson) {
        tap("lessonResult.btn01");
        player.awaitLesson(lesson);
    }

    // Declared before the player, which is constructed with it.
    test::App app;
    LessonPlayer player{app};
};

} // namespace

TEST_F(Guides, ANewUserIsLedThroughEachGuideOnce) {
    // With true the introduction is left on the screen for the test to answer.
    app.goToPads(true);

    tap("modalTutorial.btnYes");
    player.awaitLesson(0);
    // Time alone does not start the lesson: the guide holds it paused until the user does as the
    // hint says.
    app.advance(5);
    EXPECT_THAT(hint(), HasSubstr("here to start"));
    EXPECT_TRUE(LessonPlayer::controller().isPaused());
    tap("navigationSchool.playTxt");
    // The guide wants the lesson heard first, so the tap on play has had no effect.
    EXPECT_EQ(LessonPlayer::controller().getMode(), VLLessonMode::Listen);
    tap("navigationSchool.listenTxt");
    follow("right thumb", "ball");
    next(1);
    follow("left thumb", "ring");
    next(2);
    follow("both thumbs", "both pads");
    // The fourth lesson's guide has hints but no picture of the hands, so `follow` does not fit
    // it.
    next(3);
    EXPECT_THAT(hint(), HasSubstr("play now"));
    tap("navigationSchool.playTxt");
    EXPECT_THAT(hint(), HasSubstr("listen again"));
    player.play();

    // On a second visit neither a hint nor the picture of the hands may appear.
    for (unsigned lesson = 0; lesson < 4; ++lesson) {
        player.open(scene().getKit(), lesson);
        EXPECT_EQ(hint(), "") << lesson;
        EXPECT_FALSE(Ui::isShowing("n1.n3")) << lesson;
    }
    EXPECT_FALSE(KRVKitLessonUtils::shouldIntroduceSchoolMode());
    // One for each picture of the hands that was closed, in the first three lessons.
    EXPECT_EQ(app.events("lesson_modal_action").size(), 3u);
    // Reported once, although four guides have been gone through.
    EXPECT_EQ(app.events("first_guide_completed").size(), 1u);
}

TEST_F(Guides, AFailedFirstLessonStartsItsGuideAgainAndClosingEndsIt) {
    app.goToPads();
    player.open(scene().getKit(), 0);
    tap("navigationSchool.listenTxt");
    // Playing 1.5 seconds late is enough to fail the lesson.
    follow("right thumb", "ball", 1.5f);
    ASSERT_FALSE(Ui::get<VLLessonFeedbackComponent>("lessonResult").wasApproved());
    tap("lessonResult.btn02");
    EXPECT_THAT(hint(), HasSubstr("here to start"));

    tap("navigationSchool.btnClose");
    EXPECT_EQ(hint(), "");
    player.open(scene().getKit(), 0);
    // Guided, the lesson would be paused under the first hint. Here the guide had been followed as
    // far as a result before it was closed, and it does not come back; closed at its first hint,
    // it does, as the next test shows.
    EXPECT_FALSE(LessonPlayer::controller().isPaused());
}

TEST_F(Guides, EitherWayOutOfTheFirstLessonEndsItsGuideAndLeavesNoHintOverThePads) {
    app.goToPads(true);
    tap("modalTutorial.btnYes");
    // The introduction opens the lesson for the first way out, and the end of each round opens it
    // again for the next.
    for (const char* way : {"navigationSchool.doneBtn", "navigationSchool.btnClose"}) {
        player.awaitLesson(0);
        app.advance(1);
        ASSERT_THAT(hint(), HasSubstr("here to start")) << way;
        tap(way);
        EXPECT_EQ(hint(), "") << way;
        EXPECT_TRUE(Ui::isShowing("navigationBar")) << way;
        // Free play on the pads must not wake a guide that is still attached to the screen.
        LessonPlayer::tapPads({9});
        app.advance(1);
        EXPECT_EQ(hint(), "") << way;

        // The guide was let go of, not just hidden: the next time the lesson opens it starts from the beginning.
        player.open(scene().getKit(), 0);
    }
    app.advance(1);
    EXPECT_THAT(hint(), HasSubstr("here to start"));
}

TEST_F(Guides, APassedFirstLessonIsRepeatedWithoutItsGuide) {
    app.goToPads();
    player.open(scene().getKit(), 0);
    tap("navigationSchool.listenTxt");
    follow("right thumb", "ball");
    tap("lessonResult.btn02");
    // The repeat goes straight to playing: after a pass there is no need to listen first.
    EXPECT_EQ(LessonPlayer::controller().getMode(), VLLessonMode::Play);
    EXPECT_EQ(hint(), "");
    EXPECT_TRUE(player.play().wasApproved());
}

TEST_F(Guides, AnInterruptedGuideLeavesNothingBehindAndComesAgain) {
    app.goToPads();
    VLPadsKit* kit = scene().getKit();
    player.open(kit, 0);
    tap("navigationSchool.btnClose");
    EXPECT_EQ(hint(), "");

    // The first lesson's guide had blocked mode play and taken over the start of a mode.
    player.open(kit, 1);
    player.listen();
    ASSERT_TRUE(Ui::isShowing("n1.n3"));
    // Changing the kit while the hands are showing has to take the picture away along with the
    // lesson.
    scene().openKit(dynamic_cast<VLPadsKit*>(KRVPadsAppManager::shared()->getDatabase()->getKit("2")));
    EXPECT_FALSE(Ui::isShowing("n1.n3"));

    // Neither guide had been completed, so both start over, and the second is followed to its end
    // to show that it still works.
    player.open(kit, 0);
    EXPECT_THAT(hint(), HasSubstr("here to start"));
    player.open(kit, 1);
    follow("left thumb", "ring");
}

TEST(GuidesOnATablet, SpeakOfIndexFingersAndAreRememberedAcrossARestart) {
    const test::TempFolder folder;
    // Both rounds use one folder, each in a process of its own, so the second can know of the
    // first only from what was stored.
    for (const bool restarted : {false, true}) {
        test::inOwnProcess([&] {
            test::App app({.size = {768, 1024}, .folder = folder.path()});
            app.goToPads(true);
            app.advance(0.5f);
            ASSERT_EQ(Ui::isShowing("modalTutorial"), !restarted);
            if (!restarted)
                Ui::tap("modalTutorial.btnNo");

            LessonPlayer player(app);
            player.open(KRVPadsScene::shared()->getKit(), 1);
            player.listen();
            ASSERT_EQ(Ui::isShowing("n1.n3"), !restarted);
            // Leaves just this process's function. The second round has nothing more to check once
            // the picture has stayed away.
            if (restarted)
                return;
            EXPECT_THAT(Ui::text("n1.n4"), HasSubstr("left index finger"));
            Ui::tap("n1.n3");
            // The guide has to be completed, since an interrupted one would come again and the
            // second round would fail.
            player.play();
        });
    }
}

TEST_F(Guides, DecliningTheIntroductionLeavesAHintUntilTheNextClick) {
    app.goToPads(true);
    tap("modalTutorial.btnNo");
    EXPECT_THAT(hint(), HasSubstr("first lesson"));

    // Opening the lessons is the click that ends the hint; coming back must revive neither the
    // hint nor the introduction.
    tap("navigationBar.btnLearn");
    tap("btnBack");
    EXPECT_EQ(hint(), "");
    EXPECT_FALSE(Ui::isShowing("modalTutorial"));
}

// The parameter is the screen size. The app needs it when it is created, so each test makes its
// own app instead of using the fixture's.
class DeclinedIntroduction : public testing::TestWithParam<engine::Size> {};

// The hint stands beside Learn, where nothing has to make room for it, so that no pad moves under the first tap.
TEST_P(DeclinedIntroduction, PointsAtLearnFromItsLeftClearOfTheMenuTitleAndSidesWhileThePadsStayPut) {
    test::App app({.size = GetParam()});
    app.goToPads(true);
    app.advance(0.5f);
    const ui::Object& pad = *KRVPadsScene::shared()->getPad(4);
    // Measured before the hint exists, to compare with the pad's place while the hint shows and
    // after it has gone.
    const engine::Rect padAlone = Ui::boxOf(pad);
    Ui::tap("modalTutorial.btnNo");
    app.advance(0.5f);

    VLPopUpComponent& bubble = *KRVPadsScene::shared()->getInfoPopUp();
    ASSERT_TRUE(bubble.isShown());
    EXPECT_EQ(Ui::boxOf(pad), padAlone);
    const engine::Rect box = Ui::boxOf(bubble);
    const engine::Rect learn = Ui::boxOf("navigationBar.btnLearn");
    // The bubble has to fit between the back button and Learn, and end above the title and the
    // side button; y grows downwards.
    EXPECT_LE(box.maxX(), learn.x);
    EXPECT_GE(box.x, Ui::boxOf("navigationBar.btnBackMenu").maxX());
    for (const char* below : {"navigationBar.titleNameSong", "navigationBar.btnChangeSide"})
        EXPECT_LE(box.maxY(), Ui::boxOf(below).y) << below;
    const ui::Object* arrow = VLFairyUtils::findChild(&bubble, "arrowRight", false);
    ASSERT_TRUE(arrow && arrow->isVisible());
    EXPECT_LE(Ui::boxOf(*arrow).maxX(), learn.x);
    // The arrow's tip ends less than 16 units short of Learn without touching it, and is level
    // with its middle to within one unit.
    EXPECT_GT(Ui::boxOf(*arrow).maxX(), learn.x - 16);
    EXPECT_NEAR(Ui::boxOf(*arrow).center().y, learn.center().y, 1);

    // The first tap on a pad dismisses the hint, and the pad must not shift then either.
    Ui::tap(pad);
    app.advance(0.5f);
    EXPECT_FALSE(bubble.isShown());
    EXPECT_EQ(Ui::boxOf(pad), padAlone);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, DeclinedIntroduction,
                         testing::Values(engine::Size{540, 960}, engine::Size{768, 1024}));

TEST_F(Guides, TheFirstOpenGuideShowsItsMessagesAndItsHand) {
    app.goToPads();
    VLSimpleGuide guide(&scene());
    // A guide put together by hand: a message, then a hand that moves to a pad for one second. The
    // callback counts its runs in `acts`, and the guide finishes after the second step.
    auto* message = engine::create<VLGuideMessageStep>();
    message->message = "Record here";
    message->target = &Ui::get("navigationBar.btnLearn");
    auto* hand = engine::create<VLGuideAnimationStep>();
    hand->target = hand->handTarget = scene().getPad(4);
    hand->startPosition = {1, 1};
    hand->duration = 1;
    hand->advancesOnBackgroundTap = true;
    int acts = 0;
    hand->callback = [&acts] { ++acts; };
    guide.steps = {message, hand};
    bool finished = false;
    guide.onGuideFinished([&finished] { finished = true; });

    guide.show();
    // The guide puts its layer into the view last, above everything else. In that layer child 1 is
    // the message box and child 2 the hand.
    ui::Component* highlight =
        scene().getView()->getChildAt(scene().getView()->getChildCount() - 1)->as<ui::Component>();
    const ui::Object& box = *highlight->getChildAt(1);
    EXPECT_THAT(Ui::showingTexts(), Contains("Record here"));
    EXPECT_EQ(box.getX() + box.getWidth(), ui::Screen::getSize().width);
    Ui::tap(box);
    // A little more than the hand's one second, so it has arrived: the callback has run twice, and
    // the hand is within one unit of the pad's centre.
    app.advance(1.1f);
    EXPECT_EQ(acts, 2);
    EXPECT_NEAR(highlight->getChildAt(2)->getPosition().distance(Ui::centerOf(*hand->target)), 0, 1);
    // A tap on the target runs the callback a third time and ends the guide, as this was its last
    // step.
    Ui::tap(*hand->target);
    EXPECT_EQ(acts, 3);
    EXPECT_TRUE(finished);
    EXPECT_THAT(app.java.calls("AnalyticsEvent.send"), Contains(Contains("first_guide_completed")));

    // The component's class is bound to the item before it is created, so that the new object is
    // of the type it is then cast to. The tap on it raises the shared counter from 3 to 4.
    auto* overlay = bindItem<VLGuideTutorialComponent>("ui://ScreenPads/OverlayComponent")
                        .instantiate()
                        ->as<VLGuideTutorialComponent>();
    overlay->setContinueHandler([&acts] { ++acts; });
    scene().showOverlay(overlay);
    Ui::tap(*overlay);
    EXPECT_EQ(acts, 4);
}
