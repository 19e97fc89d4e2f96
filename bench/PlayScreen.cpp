/*
 * Measures the play screen during a lesson, at rest, and over many rounds of opening and leaving
 * songs. The first two use the live window, where a callback per frame collects numbers until it
 * returns false; the third steps its frames by hand. Each measurement runs in a child and returns
 * two numbers that are told apart by position, so their order must match the reporting functions
 * at the end.
 */
#include "Answer.h"
#include "Benchmarks.h"
#include "Child.h"
#include "Controllers/Lessons/VLLessonRuntime.h"
#include "Kits.h"
#include "Launch.h"
#include "LiveApp.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "engine/Director.h"
#include "support/LessonPlayer.h"

namespace bench {
namespace {

using test::LessonPlayer;
using test::Ui;

const engine::FrameStats& frameStats() {
    return engine::Director::shared()->getFrameStats();
}

/// The most draw calls in a frame, and the engine thread's median seconds for one.
Samples measureLesson(Effort effort) {
    constexpr unsigned LessonWithBothHands = 2;
    LiveApp app;
    Samples drawCalls;
    Samples costs;
    std::size_t nextGroup = 0;
    std::size_t framesBefore = 0;
    std::optional<double> timeBefore;

    const auto openLesson = [&] {
        LessonPlayer(app).open(shippedKit(0), LessonWithBothHands);
        app.advance(1);
    };
    app.run(openLesson, [&](double) {
        VLLessonController& lesson = LessonPlayer::controller();
        // Taps play again on each frame until the lesson is in play mode; nothing is measured
        // before that.
        if (lesson.getMode() != VLLessonMode::Play) {
            Ui::tap("navigationSchool.playTxt");
            return true;
        }
        // The lesson may end before enough frames are collected. The figures then rest on those
        // there are, and with none `percentile` throws.
        if (lesson.isIdle())
            return false;

        const auto& groups = lesson.getPlan()->getGroups();
        // Taps all groups that are due, so a late frame catches up. With groups at 1, 1.5 and 2
        // and the music at 1.6, the first two are tapped and the third waits. This relies on the
        // groups being in order of time.
        while (nextGroup < groups.size() && groups[nextGroup].time <= lesson.getCurrentRuntime()->getMusicTime())
            LessonPlayer::tapPads(lesson.getPlan()->getPadsIndices(groups[nextGroup++]));

        // The count-in is cheap, and so is a frame that was skipped because the rasteriser was busy.
        const double now = threadTime();
        // The cost is the thread's time since the previous callback, which spans a whole turn of
        // the loop and not just this function. A drawn frame in between shows as a higher count.
        if (nextGroup > 0 && timeBefore && frameStats().framesDrawn > framesBefore) {
            costs.push_back(now - *timeBefore);
            drawCalls.push_back(static_cast<double>(frameStats().drawCalls));
        }
        // Updated for skipped frames too, or the next cost would cover several turns.
        timeBefore = now;
        framesBefore = frameStats().framesDrawn;
        return std::ssize(costs) < effort.pick(400, 3);
    });
    explain("lesson_frames", static_cast<double>(costs.size()));
    explain("lesson_frame_p99_ms", percentile(costs, 99) * 1000);
    return {percentile(drawCalls, 100), median(costs)};
}

/// The frames drawn, and the resident megabytes less the decoded kit.
Samples measureIdle(Effort effort) {
    const double settled = effort.pick(2, 0);
    const double end = settled + effort.pick(5, 1);
    LiveApp app;
    std::size_t framesBefore = 0;
    Samples measured;
    app.run([] {},
            [&](double seconds) {
                // The base count moves along until the screen has settled, so a full run counts
                // the frames of the last five seconds alone.
                if (seconds <= settled)
                    framesBefore = frameStats().framesDrawn;
                if (seconds < end)
                    return true;
                // Read before the decoding, which takes memory of its own.
                const double resident = residentMegabytes();
                const double kit = decodeSerially(*KRVPadsScene::shared()->getKit());
                explain("resident_mb", resident);
                explain("decoded_kit_mb", kit);
                measured = {static_cast<double>(frameStats().framesDrawn - framesBefore), resident - kit};
                return false;
            });
    return measured;
}

void playRound(test::App& app, int round) {
    const auto show = [&app] {
        app.advance(0.5f);
        app.capture();
    };
    KRVPadsScene::shared()->openMenu(false);
    show();
    app.goToPads();

    LessonPlayer(app).open(shippedKit(round), 0);
    require(KRVPadsScene::shared()->getKit() == shippedKit(round), "the kit did not change");
    app.advance(2);
    LessonPlayer::tapPads({0, 9});
    show();
    LessonPlayer::controller().closeSchoolMode();
    app.step();
    app.goToPads();
    require(!LessonPlayer::controller().isRunning(), "the lesson did not close");

    // What the harness keeps for tests to look at is not the app's.
    app.audio.take();
    app.java.forgetCalls();
}

Samples measureGrowth(Effort effort) {
    test::App app;
    LessonPlayer::skipGuides();
    app.goToPads();
    Samples resident;
    int round = 0;
    // Both end on the same kit.
    for (const int rounds : {effort.pick(20, 1), effort.pick(200, 4)}) {
        // The count carries on, so the second pass adds 180 rounds to the first 20. Rounds 20 and
        // 200 both leave 2 when divided by 3 and end on song 3; the quick rounds 1 and 4 both end
        // on song 2.
        while (round < rounds)
            playRound(app, ++round);
        resident.push_back(residentMegabytes());
        explain("resident_mb", resident.back());
    }
    return resident;
}

} // namespace

void lessonFrames(Effort effort) {
    const Samples measured = Child([&] { return measureLesson(effort); }).result();
    report("play_draw_calls", measured.at(0));
    // A share of 1 would mean that the thread's work fills the whole frame time.
    report("lesson_frame_share", measured.at(1) / test::App::FrameTime);
}

void idlePlayScreen(Effort effort) {
    const Samples measured = Child([&] { return measureIdle(effort); }).result();
    const double host = launchEmptyHost().residentMegabytes;
    explain("empty_host_mb", host);
    report("idle_frames_drawn", measured.at(0));
    // Taking off the host leaves what the app adds to a bare JVM and window.
    report("memory_over_host_mb", measured.at(1) - host);
}

void memoryGrowth(Effort effort) {
    const Samples resident = Child([&] { return measureGrowth(effort); }).result();
    // The early reading comes after some rounds, so what is loaded once is in both. A ratio of 1
    // means no growth.
    report("memory_growth", resident.at(1) / resident.at(0));
}

} // namespace bench
