/*
 * Follows a lesson past its last step into the result panel: the percentage, the stars, the stored
 * best and the way to the next lesson or song. A test opens three equal lessons, listens, plays
 * with a chosen lateness and waits until the panel has finished telling the result before it uses
 * the buttons. Stored progress is set first where a test needs lessons already unlocked, since the
 * panel's buttons depend on it.
 */
#include "Components/VLKitListComponent.h"
#include "LessonFixture.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class LessonResultTest : public LessonTest {
protected:
    void openBeat(unsigned index = 0) {
        const VLLesson beat{{{Kick, 0}, {Snare, 0.5f}, {Kick, 1}, {Snare, 1.5f}}, 4};
        player.open(lessonsOf({beat, beat, beat}), index);
    }

    /// Plays a run and waits until its panel has told the whole result.
    VLLessonFeedbackComponent& finish(float lateBy) {
        // Listening has to be over before play can begin. The lateness then applies to the presses
        // of the run, so 0 gives a perfect score.
        player.listen();
        return watch(player.play(lateBy));
    }

    VLLessonFeedbackComponent& watch(VLLessonFeedbackComponent& panel) {
        // The waits follow the panel's own order: first the best mark appears, then its animation
        // gets time, and last btn02 accepts touches. Tapping earlier would be ignored.
        EXPECT_TRUE(app.stepUntil([&] { return pageOf(*panel.findChild<ui::Component>("porcent"), "animBest") != 0; }));
        app.advance(1.5f);
        EXPECT_TRUE(app.stepUntil([&] { return panel.findChild("btn02")->isTouchable(); }));
        return panel;
    }

    static int starsOf(VLLessonFeedbackComponent& panel) {
        return pageOf(*VLFairyUtils::getLoaderContent(&panel, "starsAnimation"), "starsAnimation");
    }

    static float best(unsigned index) { return Progress::getLessonPrecision(scene().getKit(), index); }
    static int highest() { return Progress::getHighestLesson(scene().getKit()); }
};

} // namespace

TEST_F(LessonResultTest, APassIsStoredShownAndLeadsToTheNextLesson) {
    openBeat();
    auto& panel = finish(0);
    EXPECT_EQ(Ui::text("lessonResult.porcent.titlePercent"), "100%");
    EXPECT_EQ(starsOf(panel), 3);
    EXPECT_THAT(Ui::showingTexts(), Contains("Lesson 1 completed"));
    // The praise comes in two wordings, and either will do.
    EXPECT_TRUE(shows("app.class.transition.3stars_100_v1") || shows("app.class.transition.3stars_100_v2"));
    EXPECT_FALSE(Ui::isShowing("lessonResult.porcent.titleBest"));
    EXPECT_EQ(highest(), 1);
    EXPECT_THAT(app.java.calls("AnalyticsEvent.send"), Contains(Contains("score=100")));

    Ui::tap("lessonResult.btn01");
    player.awaitLesson(1);
    EXPECT_EQ(controller().getMode(), VLLessonMode::Listen);
    EXPECT_EQ(Ui::find("lessonResult"), nullptr);
}

TEST_F(LessonResultTest, OnlyABetterRunRaisesTheBestAndALessonCountsOnce) {
    // With lesson 3 already reached, passing lesson 0 again must not lower or raise the mark,
    // which is checked at the end.
    Progress::setHighestLesson(scene().getKit(), 3);
    openBeat();
    // Kept as a number, because the panel it comes from goes away with the next run.
    const float late = finish(0.15f).getShowingParam().precision;
    EXPECT_THAT(late, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.9f)));

    Ui::tap("lessonResult.btn02");
    EXPECT_EQ(controller().getMode(), VLLessonMode::Play);
    auto& worse = finish(0.35f);
    EXPECT_FALSE(worse.wasApproved());
    // The run 0.35 late fails, so the stored best stays at what the run 0.15 late achieved.
    EXPECT_EQ(best(0), late);
    EXPECT_TRUE(shows("app.class.oops_try_again") && shows("app.class.transition.record_distant_below_50"));
    EXPECT_EQ(Ui::text("lessonResult.porcent.titleBest"), "Best: " + std::to_string(Progress::toPercent(late)) + "%");
    // btn01 shows although this run failed, because the next lesson is already unlocked. Where
    // nothing has been unlocked, a failed run hides it.
    EXPECT_TRUE(Ui::isShowing("lessonResult.porcent.progress.needle") && Ui::isShowing("lessonResult.btn01"));

    Ui::tap("lessonResult.btn02");
    finish(0);
    EXPECT_EQ(best(0), 1);
    EXPECT_TRUE(shows("app.class.new_best"));
    // Three runs of one lesson, two of them passed, still count as one completed lesson.
    EXPECT_EQ(Progress::getNumLecturesCompleted(), 1);
    EXPECT_EQ(highest(), 3);
}

TEST_F(LessonResultTest, ARunWithNothingToScoreShowsZeroAndIsRetriedByListening) {
    // The only step is the press that starts the lesson, and that one is not scored. With nothing
    // to average the result is 0, not a full score.
    open({{Kick, 0}}, 1);
    auto& panel = finish(0);
    EXPECT_EQ(Ui::text("lessonResult.porcent.titlePercent"), "0%");
    EXPECT_EQ(starsOf(panel), 0);
    EXPECT_THAT(Ui::showingTexts(), Contains(HasSubstr("50%")));
    EXPECT_FALSE(Ui::isShowing("lessonResult.btn01"));
    EXPECT_EQ(highest(), 0);

    Ui::tap("lessonResult.btn02");
    EXPECT_EQ(controller().getMode(), VLLessonMode::Listen);
    finish(0);
    Ui::tap("lessonResult.btnBackToLibrary");
    EXPECT_FALSE(controller().isRunning());
    EXPECT_EQ(Ui::find("lessonResult"), nullptr);
}

TEST_F(LessonResultTest, LeavingBeforeThePanelHasSpokenIsSafe) {
    openBeat();
    player.listen();
    player.play();
    // Taps without going through watch, so the panel closes while its telling is still pending.
    Ui::tap("lessonResult.btn01");
    player.awaitLesson(1);
    player.listen();
    EXPECT_EQ(Ui::find("lessonResult"), nullptr);
}

TEST_F(LessonResultTest, TheButtonsAnswerOnceTheResultHasBeenTold) {
    openBeat();
    player.listen();
    auto& panel = player.play();
    // Once the number has left 0% the panel is in the middle of counting. Taps on both buttons
    // must change nothing until watch has seen it finish.
    ASSERT_TRUE(app.stepUntil([] { return Ui::text("lessonResult.porcent.titlePercent") != "0%"; }));
    for (const char* button : {"lessonResult.btn01", "lessonResult.btn02"})
        Ui::tap(button);
    app.step();
    EXPECT_EQ(Ui::find("lessonResult"), &panel);
    EXPECT_TRUE(controller().isIdle());

    watch(panel);
    Ui::tap("lessonResult.btn01");
    player.awaitLesson(1);
    EXPECT_EQ(Ui::find("lessonResult"), nullptr);
}

TEST_F(LessonResultTest, TheLastLessonLeadsToTheFirstLessonOfAnotherSong) {
    openBeat(2);
    auto& panel = finish(0);
    EXPECT_EQ(Ui::text("lessonResult.btn01"), "DONE");
    Ui::tap("lessonResult.btn01");
    app.advance(0.5f);
    EXPECT_FALSE(panel.isOnFirstPage());
    EXPECT_THAT(Ui::showingTexts(), Contains("3/3"));

    // Read before the tap, because the list goes away with the panel.
    const VLKit* next = panel.findChild<VLKitListComponent>("listClass")->getItems().at(0);
    Ui::tap("lessonResult.btn04");
    player.awaitLesson(0);
    EXPECT_EQ(scene().getKit(), next);
    EXPECT_EQ(Ui::find("lessonResult"), nullptr);
}

// The lesson's end makes way for an advert, which pauses the sound in that same frame.
TEST_F(LessonResultTest, TheEndOfAShowtimeLessonFadesTheLoopAndTheRingingNotes) {
    // The last Note falls 0.1 before the end and the loop plays throughout, so both are still
    // sounding when the lesson stops.
    open({{Loop, 0}, {Note, 1}, {Kick, 3.5f}, {Note, 3.9f}}, 4, VLLessonType::Showtime);
    app.audio.take();
    player.play();
    const test::Clip heard = app.audio.take();
    // The sound shortly before the end has to be loud; otherwise a lesson that was already quiet
    // would pass the edge check without any fade.
    ASSERT_GT(heard.slice(heard.ending() - 2000, 1000).peak(), 0.1f);

    EXPECT_LT(heard.loudestEdge(), 0.002f);
}

TEST_F(LessonResultTest, ARepeatedLessonShowsItsOwnTimelineFromItsFirstFrame) {
    Progress::setHighestLesson(scene().getKit(), 3);
    openBeat();
    finish(0);
    const auto& slider = Ui::get<ui::Slider>("navigationSchool.progressSlider");
    ASSERT_EQ(slider.getValue(), 100);
    // The window may draw a frame between the touch and the next step.
    Ui::tap("lessonResult.btn02");
    for (int frame = 0; frame < 3; ++frame) {
        // Checked before the first step as well as after it. The slider has to jump from 100 to
        // the start of play, 50, in the tap itself, or one frame would show the finished run.
        EXPECT_NEAR(slider.getValue(), 50, 1) << frame;
        app.step();
    }
}
