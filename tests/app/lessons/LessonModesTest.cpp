/*
 * Plays short lessons through both modes and checks what the player sees, hears and scores. A
 * normal lesson opens by demonstrating itself, then moves into play, where the music stops at a
 * step until its pad is pressed; a showtime lesson begins in play and, after its first press, runs
 * on past missed steps. The progress slider spans both modes, with listening on its first half and
 * play on its second. Later tests close, replace or interrupt a lesson and then check that the
 * pads work as before. Times are in seconds of music, and a step's index is its place in the list
 * given to open.
 */
#include "Controllers/Lessons/VLLessonListenRuntime.h"
#include "Controllers/VLPadsController.h"
#include "Controllers/VLTutorialController.h"
#include "LessonFixture.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "Misc/VLFile.h"
#include "UI/VLPopUpComponent.h"

#include <filesystem>

using testing::ElementsAre;

namespace {

constexpr auto Right = VLFinger::RightThumb;

double sliderValue() {
    return test::Ui::get<ui::Slider>("navigationSchool.progressSlider").getValue();
}

// Looks only at direct children and matches the end of the item's address, so the package in front
// of the name does not matter.
std::vector<ui::Object*> childrenOf(ui::Component& parent, const std::string& item) {
    std::vector<ui::Object*> found;
    for (const auto& child : parent.getChildren()) {
        if (child->getItemUrl().ends_with(item))
            found.push_back(child);
    }
    return found;
}

} // namespace

// Listening

TEST_F(LessonTest, ListenCountsInPlaysByItselfAndFlowsIntoPlay) {
    open({{Kick, 0, Right}, {Snare, 1, Right}, {Note, 2}}, 4);
    EXPECT_EQ(Ui::text("navigationSchool.titleCurrentLesson"), "Lesson 1 of 2");
    // No step uses the loop pad, so the lesson disables it.
    EXPECT_FALSE(scene().getPad(Loop - 1)->isEnabled());
    // At 120 beats a minute a beat lasts half a second, so the four beats of the count-in start at
    // -2, -1.5, -1 and -0.5. Each time checked lies 0.1 after one of them.
    for (const auto& [time, page] : {std::pair{-1.9f, 2}, {-1.4f, 1}, {-0.9f, 0}, {-0.4f, 3}}) {
        player.advanceTo(time);
        EXPECT_EQ(pageOf(*controller().getCountdownIndicator(), "count"), page) << time;
        if (page == 0) {
            // The ball fades in over the count-in, above a shadow that is there all along.
            const float ball = VLFairyUtils::findChild(controller().getBeatBall(), "n0")->getAlpha();
            EXPECT_GT(ball, 0);
            EXPECT_LT(ball, 1);
            EXPECT_EQ(VLFairyUtils::findChild(controller().getBeatBallShadow(), "n0")->getAlpha(), 1);
        }
    }

    // The ball and the one finger that is used are on the pad when it sounds.
    player.advanceTo(1);
    const engine::Vec2 snare = Ui::centerOf(*scene().getPad(Snare - 1));
    const auto fingers = childrenOf(*scene().getView(), "componentFinger");
    // Kick and Snare name the same thumb and Note names no finger, so one finger component serves
    // the whole lesson.
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_LT(fingers[0]->getPosition().distance(snare), 20);
    EXPECT_LT(Ui::centerOf(*controller().getBeatBall()).distance(snare), 8);

    // Note is due at 2, so this is 0.35 before it, when its ring has to be about half full.
    player.advanceTo(1.65f);
    EXPECT_NEAR(ringOf(Note), 0.5f, 0.05f);
    EXPECT_FALSE(app.audio.take().slice(3 * 48000).isSilent());

    player.listen();
    EXPECT_TRUE(controller().isPaused());
    // Listening ends in the middle of the slider; the other half belongs to play.
    EXPECT_NEAR(sliderValue(), 50, 0.01);
    EXPECT_FALSE(fingers[0]->isVisible());

    // The second time there is no count-in.
    Ui::tap("navigationSchool.listenTxt");
    EXPECT_FLOAT_EQ(controller().getMusicTime(), -0.45f);
}

TEST_F(LessonTest, DraggingTheSliderSeeksInSilenceAndTouchesPlayNothing) {
    Progress::setHighestLesson(scene().getKit(), 1);
    open({{Kick, 5}, {Note, 10}, {Snare, 24}, {Kick, 30}}, 40);
    // Drops what was recorded so far, so that the silence checked after the drag covers the tap on
    // Kick as well as the seeking.
    app.audio.take();
    tapPad(Kick);

    auto& slider = Ui::get("navigationSchool.progressSlider");
    auto& grip = Ui::get("navigationSchool.progressSlider.grip");
    Ui::press(grip);
    // The first half of the slider stands for the 40 seconds of listening. A quarter of its width
    // is half of that, so the grip goes from 0 to 20 and jumps over the steps at 5 and 10.
    Ui::moveTo(Ui::centerOf(grip) + engine::Vec2{slider.getWidth() / 4, 0});
    EXPECT_NEAR(controller().getMusicTime(), 20, 0.01);
    app.step(3);
    // A twelfth of the width adds 40 / 6, about 6.7 seconds, which brings the music to about 26.7.
    // That is past the Snare at 24 and before the Kick at 30, so nothing is due in the half second
    // that has to be silent.
    Ui::moveTo(Ui::centerOf(grip) + engine::Vec2{slider.getWidth() / 12, 0});
    Ui::release();
    EXPECT_GT(controller().getMusicTime(), 24);
    app.advance(0.5f);
    EXPECT_TRUE(app.audio.take().isSilent());

    player.advanceTo(30.2f);
    EXPECT_FALSE(app.audio.take().isSilent());
}

TEST_F(LessonTest, TheGridFollowsALessonAcrossItsPagesEvenWithoutPurpleSteps) {
    // A step whose pad is a VLPage value turns the grid to that page, here to b at 1, in time for
    // NoteB at 2.
    open({{VLPage::A, 0}, {Loop, 0, Right}, {VLPage::B, 1, Right}, {NoteB, 2, Right}}, 4);
    player.advanceTo(1);
    EXPECT_EQ(scene().getPageController()->getSelectedPage(), "b");
    player.listen();
    // Play starts from the beginning, so the grid has to be back on the first page or Loop could
    // not be pressed there.
    EXPECT_EQ(scene().getPageController()->getSelectedPage(), "a");
    EXPECT_EQ(player.play().getShowingParam().precision, 1);
}

TEST_F(LessonTest, TheHeaderAnnouncesASideOnlyWhenItChanges) {
    const auto announced = [&](int page, int pad) {
        open({{page, 0}, {pad, 0}}, 4);
        // Has to be read right after opening. The five seconds that follow let the transition end,
        // so that it cannot be taken for the next lesson's announcement.
        const bool announcing = Ui::get<ui::Component>("navigationSchool").getTransition("showSide")->isPlaying();
        controller().stop();
        app.advance(5);
        return announcing ? Ui::text("navigationSchool.componentShowSide") : "";
    };
    EXPECT_EQ(announced(VLPage::B, NoteB), VLLocalization::get("app.general.side_b"));
    // The grid is still on side B from the lesson before, so there is no change to announce.
    EXPECT_EQ(announced(VLPage::B, KickB), "");
    EXPECT_EQ(announced(VLPage::A, Note), VLLocalization::get("app.general.side_a"));
}

TEST_F(LessonTest, ThePlotsOfAKitNamedLikeOneOfTheAppsFilesStayInItsOwnFolder) {
    const KRVPathResolver& paths = *KRVPadsAppManager::shared()->getPathResolver();
    VLPadsKit* kit = scene().getKit();
    // Both paths are read before the kit is renamed, because they are derived from its name and
    // could not be asked for afterwards.
    const std::string folder = paths.getKitPath(kit);
    const std::string pads = paths.getDataJsonPath(kit);
    kit->setName("krv_user_kits.db");
    // The kit's files follow its name.
    std::filesystem::rename(folder, paths.getKitPath(kit));
    // The folder has moved by now, but the data file in it still has its old name. Cutting the old
    // folder from the old path leaves that name, which is then looked up in the new folder.
    std::filesystem::rename(paths.getKitPath(kit) + pads.substr(folder.size()), paths.getDataJsonPath(kit));
    open({{Kick, 0}}, 4);
    EXPECT_FALSE(std::filesystem::exists(paths.getUserKitDBPath()));
    EXPECT_TRUE(std::filesystem::exists(paths.getKitPath(scene().getKit()) + "listenTimeline.svg"));
}

// Playing

TEST_F(LessonTest, PlayWaitsForTheFirstPadAndPointsAtIt) {
    openToPlay({{Note, 0}, {OtherNote, 1}}, 4);
    // Five seconds without a press must not move the music, and the ring of the awaited pad stays
    // full.
    app.advance(5);
    EXPECT_EQ(controller().getMusicTime(), 0);
    EXPECT_EQ(ringOf(Note), 1);

    // A wrong pad does not start the lesson: it marks itself as wrong, highlights the awaited one
    // and brings up the hint.
    tapPad(OtherNote);
    app.step(3);
    EXPECT_TRUE(shows("app.general_tap_here_start_lesson"));
    // The same words mark the listen label, so they promise only that the tap starts.
    EXPECT_THAT(VLLocalization::get("app.general_tap_here_start_lesson"), testing::Not(testing::HasSubstr("listen")));
    EXPECT_EQ(pageOf(skin(Note), "importance"), 1);
    EXPECT_EQ(pageOf(skin(OtherNote), "importance"), 2);
    EXPECT_EQ(pageOf(skin(OtherNote), "wrongPad"), 1);

    tapPad(Note);
    EXPECT_FALSE(controller().isPaused());
    EXPECT_EQ(pageOf(skin(OtherNote), "importance"), 0);
    // Note has already been played and OtherNote is next, yet one more tap on Note must bring
    // neither a hint nor a wrong mark.
    tapPad(Note);
    EXPECT_FALSE(runtime().getPopUp()->isShown());
    app.advance(0.5f);
    EXPECT_EQ(pageOf(skin(Note), "wrongPad"), 0);
}

TEST_F(LessonTest, PlayRefusesAPressThatIsWayTooEarlyAndScoresALateOneWithItsWait) {
    openToPlay({{Note, 0}, {OtherNote, 1}, {Note, 2}}, 5);
    tapPad(Note);
    player.advanceTo(0.2f);
    // The step is due at 1, so this press comes 0.8 early. It is refused without using the step
    // up, which can still score in full at the right time.
    tapPad(OtherNote);
    app.step(3);
    EXPECT_TRUE(shows("app.general_tap_just_when_circle_complete"));
    EXPECT_TRUE(runtime().isStepActive(1));
    player.advanceTo(1);
    tapPad(OtherNote);
    EXPECT_EQ(scoreOf(1), 1);

    player.advanceTo(2);
    // The music stands still at 2 while the app goes on for 0.4. That wait counts as lateness, so
    // the expected score is worked out for a press 0.4 late.
    app.advance(0.4f);
    EXPECT_NEAR(runtime().getMusicTime(), 2, 0.02);
    tapPad(Note);
    const auto expected =
        VLLessonPrecisionData(VLStepType::Timed, 1, 0.4f, VLLessonScoring::forKind(VLStepType::Timed));
    // Presses fall on frames, so the lateness is not exactly 0.4 and the score needs some room.
    EXPECT_NEAR(scoreOf(2), expected.getPrecision(), 0.03);
    const auto& late = VLLessonInteractiveRuntime::kTooLateKeys;
    // The hint is one of several wordings, so the test counts how many of them show instead of
    // expecting a certain one.
    EXPECT_EQ(std::count_if(late.begin(), late.end(), shows), 1);
    app.advance(1);
    EXPECT_EQ(std::count_if(late.begin(), late.end(), shows), 0);
}

TEST_F(LessonTest, PlayWantsThePadsOfAGroupTogether) {
    openToPlay({{Kick, 0}, {Kick, 1}, {Note, 1}}, 4);
    tapPad(Kick);
    player.advanceTo(1);
    // Steps 1 and 2 are due together. Kick alone is not enough, and after 0.2 without Note the
    // attempt is dropped.
    tapPad(Kick);
    app.advance(0.2f);
    EXPECT_TRUE(controller().isPaused());
    EXPECT_TRUE(shows("app.press_pads_same_time"));
    // Note now comes too late for the first Kick, so it begins a new attempt and its step stays
    // active. The Kick three frames later is close enough to finish both.
    tapPad(Note);
    EXPECT_TRUE(runtime().isStepActive(2));

    app.step(3);
    tapPad(Kick);
    EXPECT_FALSE(controller().isPaused());
    EXPECT_FALSE(runtime().isStepActive(1) || runtime().isStepActive(2));
}

TEST_F(LessonTest, PlayWaitsAtAStepForAsLongAsThePlayerTakesAndThenPlaysOnToTheEnd) {
    openToPlay({{Note, 0}, {OtherNote, 1}, {Note, 2}}, 3);
    tapPad(Note);
    player.advanceTo(1);
    app.step();
    const double waiting = sliderValue();
    EXPECT_GT(waiting, 50);
    app.advance(20);
    EXPECT_FALSE(controller().isIdle());
    // The slider follows the music, not the clock, so twenty seconds of waiting leave it where it
    // was.
    EXPECT_EQ(sliderValue(), waiting);

    tapPad(OtherNote);
    player.advanceTo(2);
    tapPad(Note);
    const VLLessonFeedbackComponent& result = player.awaitResult();
    EXPECT_NEAR(sliderValue(), 100, 0.01);
    EXPECT_EQ(scoreOf(1), 0);
    EXPECT_EQ(scoreOf(2), 1);
    // The press that starts the lesson is not scored. The other two give 0 and 1, so the mean is
    // 0.5; with the first press counted it would be about 0.67.
    EXPECT_FLOAT_EQ(result.getShowingParam().precision, 0.5f);
}

TEST_F(LessonTest, AStepCloseBehindAnotherStillShowsItsRing) {
    openToPlay({{Note, 0}, {OtherNote, 0.125f}}, 4);
    tapPad(Note);
    // OtherNote follows after only 0.125. The music stops there, so after half a second its ring
    // has to be full and not stuck where the short gap left it.
    app.advance(0.5f);
    EXPECT_EQ(ringOf(OtherNote), 1);
}

// Showtime

TEST_F(LessonTest, ShowtimeWaitsOnlyForItsFirstPressAndFailsUntouched) {
    open({{Kick, 0}, {Note, 1}, {Kick, 2}, {Note, 3}}, 4, VLLessonType::ShowtimeFull);
    EXPECT_EQ(controller().getMode(), VLLessonMode::Play);
    // A showtime lesson has no listening runtime, and asking for a runtime of the wrong type
    // throws instead of giving null.
    EXPECT_THROW(controller().getCurrentRuntime<VLLessonListenRuntime>(), std::runtime_error);
    EXPECT_FALSE(Ui::isShowing("navigationSchool.listenTxt"));
    app.advance(1);
    EXPECT_TRUE(shows("app.class.showtime_full_hint"));
    app.advance(5);
    EXPECT_TRUE(controller().isPaused());

    tapPad(Kick);
    // Note was due at 1. At 1.6 its time has run out, so the step has been given up and the music
    // has gone on without a press.
    player.advanceTo(1.6f);
    EXPECT_FALSE(runtime().isStepActive(1));
    EXPECT_TRUE(skin(Note).getTransition("animMiss")->isPlaying());
    EXPECT_EQ(player.awaitResult().getShowingParam().precision, 0);
    // A run with no precision does not pass, so it must not unlock the next lesson.
    EXPECT_EQ(Progress::getHighestLesson(scene().getKit()), 0);
}

TEST_F(LessonTest, ShowtimeGoesOnAfterAnEarlyFirstPressAndAMissInAFastPassage) {
    open({{Kick, 0}, {Note, 1}, {OtherNote, 1.06f}, {Kick, 2}}, 4, VLLessonType::Showtime);
    // The press comes 0.05 before the first step and still has to count as the start.
    player.advanceTo(-0.05f);
    tapPad(Kick);
    // The steps at 1 and 1.06 are both missed, the second while the first may still be open.
    // Neither may hold up the Kick at 2, which scores in full.
    player.advanceTo(2);
    tapPad(Kick);
    EXPECT_EQ(scoreOf(3), 1);
}

// The controller

TEST_F(LessonTest, ABlockedModeOnlyAnnouncesItsLabel) {
    open({{Kick, 0}}, 4);
    std::vector<VLLessonMode> pressed;
    controller().getOnModeLabelPressed().add([&](VLLessonMode mode) { pressed.push_back(mode); });
    // A tap on the blocked label is still reported to listeners, who can react to it, but the mode
    // stays as it was.
    controller().blockMode(VLLessonMode::Play);
    Ui::tap("navigationSchool.playTxt");
    EXPECT_THAT(pressed, ElementsAre(VLLessonMode::Play));
    EXPECT_EQ(controller().getMode(), VLLessonMode::Listen);
}

TEST_F(LessonTest, ClosingGivesThePadsBackAndLeavesNothingBehind) {
    // Counted before the lesson opens, so that a ball, finger or other child left in the view
    // after closing shows up as a difference.
    const int children = scene().getView()->getChildCount();
    openToPlay({{Kick, 0, Right}, {Note, 1}}, 4);
    tapPad(Kick);
    app.step(3);
    Ui::tap("navigationSchool.btnClose");

    EXPECT_EQ(scene().getView()->getChildCount(), children);
    EXPECT_TRUE(Ui::isShowing("navigationBar"));
    EXPECT_FALSE(controller().getBeatBall()->isVisible());
    // Lets the Kick die away and drops it, so that the sound found below can come only from
    // OtherNote, which a running lesson would not have expected.
    app.advance(1);
    app.audio.take();
    tapPad(OtherNote);
    app.advance(0.2f);
    EXPECT_FALSE(app.audio.take().isSilent());

    // The controller has to outlive the closing well enough to run the same lesson again.
    controller().resetLesson();
    player.listen();
}

TEST_F(LessonTest, ClosingFadesOutWhatRings) {
    const Steps steps{{Loop, 0}, {Note, 0.5f}, {Note, 1}, {Note, 1.5f}, {Note, 2}};
    for (const bool demonstrating : {true, false}) {
        SCOPED_TRACE(demonstrating ? "the demonstration" : "the player's turn");
        if (demonstrating) {
            open(steps, 4);
            app.advance(1.05f);
        } else {
            openToPlay(steps, 4);
            tapPad(Loop);
            tapPad(Note);
        }
        // The recording starts just before the close, so its first 2000 frames show that something
        // was ringing and its last 4800, a tenth of a second at 48000, that it has stopped. The
        // edge limit rules out a sudden cut in between.
        app.advance(0.05f);
        app.audio.take();
        Ui::tap("navigationSchool.btnClose");
        app.advance(1);
        const test::Clip heard = app.audio.take();
        EXPECT_GT(heard.slice(0, 2000).peak(), 0.02f);
        EXPECT_TRUE(heard.slice(heard.frames() - 4800).isSilent());
        EXPECT_LT(heard.loudestEdge(), 0.002f);
    }
}

TEST_F(LessonTest, AListenerMayCloseTheLessonFromInsideAnyEvent) {
    const auto close = [](auto&&...) { controller().closeSchoolMode(); };
    const std::function<VLEventHandle()> listeners[] = {
        [&] { return controller().getOnModeChanged().addInvokeOnce(close); },
        [&] { return controller().getOnModeCompleted().addInvokeOnce(close); },
        [&] { return controller().getOnPausedChanged().addInvokeOnce(close); },
    };
    for (const auto& listen : listeners) {
        open({{Kick, 0, Right}, {Note, 0.5f}}, 1);
        listen();
        // Four seconds cover the two of the count-in and the one of the lesson, so the end of
        // listening is reached as well.
        app.advance(4);
        EXPECT_FALSE(controller().isRunning());
        EXPECT_EQ(controller().getCurrentRuntime(), nullptr);
        EXPECT_TRUE(scene().getPadsController()->isInputEnabled());
        EXPECT_FALSE(scene().getPadsController()->getFilter());
        EXPECT_TRUE(scene().getPad(Loop - 1)->isEnabled());
    }
}

TEST_F(LessonTest, ALessonThatCannotRunShowsAnAlertAndLeavesThePadsUsable) {
    open({{Kick, 0}}, 4);
    // The kit has no pad 99. A good lesson is already running, so the failed one must end it too
    // and not leave half of it behind.
    scene().openLesson(lessonsOf({{{{Kick, 0}, {99, 1}}, 4}}), 0, true);
    ASSERT_TRUE(app.stepUntil([] { return shows("app.class.cannot_open_lesson"); }));
    EXPECT_FALSE(controller().isRunning());

    // Back dismisses the alert, after which a pad has to sound without any lesson.
    app.pressBack();
    app.advance(1);
    app.audio.take();
    tapPad(Note);
    app.advance(0.2f);
    EXPECT_FALSE(app.audio.take().isSilent());
}

TEST_F(LessonTest, OpeningAnotherKitEndsTheLesson) {
    open({{Kick, 0}}, 4);
    const auto others = KRVPadsAppManager::shared()->getDatabase()->getRecommendedLessons(scene().getKit());
    ASSERT_FALSE(others.empty());
    scene().openKit(dynamic_cast<VLPadsKit*>(others.front().get()));
    EXPECT_FALSE(controller().isRunning());
}

// An ad or a download may answer with the tutorial after the user has gone on to a lesson.
TEST_F(LessonTest, ATutorialThatComesLateLeavesARunningLessonAlone) {
    // The tutorial's file has to exist, or the refusal below could come from a missing tutorial
    // instead of the running lesson.
    VLFile::writeString(R"([{"pad":100,"time":0}, {"pad":4,"time":0}, {"pad":10,"time":1}])",
                        scene().getPathManager()->getTutorialPath(scene().getKit()));
    open({{Kick, 0, Right}, {Snare, 1, Right}, {Note, 2}}, 4);
    player.advanceTo(0.5f);

    scene().getTutorialController()->enterTutorialMode(scene().getKit());
    EXPECT_FALSE(scene().getTutorialController()->isTutorialOn());
    // The same point and ring as in the undisturbed listening test, which shows that the lesson's
    // clock and skins were left alone.
    player.advanceTo(1.65f);
    EXPECT_NEAR(ringOf(Note), 0.5f, 0.05f);
    player.listen();
}

TEST_F(LessonTest, ASelectedLessonStartsAndClearsTheSuggestion) {
    Progress::setShouldSuggestSchoolMode(true);
    const VLLesson lesson{{{Kick, 0}}, 4};
    // Posted on the bus instead of called on the scene, so this also covers the scene's
    // subscription to the event.
    VLEventBus::shared()->post(events::OnLessonSelected{lessonsOf({lesson, lesson}), 1});
    player.awaitLesson(1);
    EXPECT_FALSE(Progress::shouldSuggestSchoolMode());
}
