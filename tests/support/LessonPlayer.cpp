/*
 * Drives lessons by stepping the app until a condition holds, and throws when it does not come
 * about. Opening waits on a callback, while listening, playing and awaiting the result step
 * through music under a limit drawn from the lesson's length. `play` follows the plan's groups by
 * music time, taps their pads and then hands over to `awaitResult`.
 */
#include "support/LessonPlayer.h"

#include "Controllers/Lessons/VLLessonInteractiveRuntime.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Scenes/KRV/KRVPadsScene.h"

namespace test {
namespace {

constexpr int GuideCount = 4;
/// More than any lesson's count-in or opening, in seconds.
constexpr float LongestIntro = 10;

void require(bool reached, const std::string& goal) {
    if (!reached)
        throw std::runtime_error("The lesson player gave up waiting for " + goal + ".");
}

} // namespace

void LessonPlayer::skipGuides() {
    for (int guide = 0; guide < GuideCount; ++guide)
        KRVKitLessonUtils::setCompletedGuidePhase(guide);
}

VLLessonController& LessonPlayer::controller() {
    return *KRVPadsScene::shared()->getLessonController();
}

void LessonPlayer::open(VLPadsKit* kit, unsigned lessonIndex) {
    // Shared with the callback, which may still fire after a timeout has thrown out of this
    // function.
    const auto opened = std::make_shared<bool>(false);
    KRVPadsScene::shared()->loadAndOpenSchoolKit(
        kit, [opened] { *opened = true; }, true, lessonIndex);
    require(app_.stepUntil([&] { return *opened; }), "the lesson to open");
}

void LessonPlayer::open(const std::shared_ptr<KRVKitLesson>& lessons, unsigned lessonIndex) {
    const auto opened = std::make_shared<bool>(false);
    KRVPadsScene::shared()->openLesson(lessons, lessonIndex, true, [opened] { *opened = true; });
    require(app_.stepUntil([&] { return *opened; }), "the lesson to open");
}

void LessonPlayer::awaitLesson(unsigned lessonIndex) {
    const auto runs = [&] {
        // The index keeps a previous lesson that is still running from passing for the awaited
        // one.
        return controller().isRunning() && !controller().isIdle() &&
               controller().getCurrentLessonIndex() == lessonIndex;
    };
    require(app_.stepUntil(runs), "lesson " + std::to_string(lessonIndex));
}

void LessonPlayer::listen() {
    stepWhileMusicRuns([] { return controller().getMode() == VLLessonMode::Play; }, "mode play");
}

VLLessonFeedbackComponent& LessonPlayer::play(float lateBy) {
    const auto plan = controller().getPlan();
    // The grid may still be sliding to the starting page.
    app_.advance(0.3f);
    for (const VLLessonStepGroup& group : plan->getGroups()) {
        // Lateness does not add up, since each wait aims at the step's own time: steps at 1.0 and
        // 1.5 with `lateBy` 0.1 are tapped near 1.1 and 1.6.
        advanceTo(group.time);
        app_.advance(lateBy);
        if (controller().isIdle())
            break;
        if (beforeTap)
            beforeTap(group);
        tapPads(plan->getPadsIndices(group));
    }
    return awaitResult();
}

VLLessonFeedbackComponent& LessonPlayer::awaitResult() {
    stepWhileMusicRuns([] { return controller().isIdle(); }, "the end of the run");
    auto* panel = controller().getCurrentRuntime<VLLessonInteractiveRuntime>()->getLatestFeedbackComponent();
    require(app_.stepUntil([panel] { return panel->isShowing(); }), "the result panel");
    return *panel;
}

void LessonPlayer::advanceTo(float time) {
    const auto arrived = [time] {
        // Half a frame of slack picks the nearest frame: with frames of 0.02, a time of 1.0 is
        // reached from 0.99 on.
        return controller().isIdle() || controller().getCurrentRuntime()->getMusicTime() + App::FrameTime / 2 >= time;
    };
    stepWhileMusicRuns(arrived, "a step's time");
}

void LessonPlayer::tapPads(const std::set<int>& padIndices) {
    // All pads go down before the first finger lifts. Three pads get fingers 0, 1 and 2, which
    // lift as 2, 1, 0.
    int fingers = 0;
    for (const int index : padIndices)
        Ui::press(*KRVPadsScene::shared()->getPad(index), fingers++);
    while (fingers > 0)
        Ui::release(--fingers);
}

void LessonPlayer::stepWhileMusicRuns(const std::function<bool()>& done, const char* goal) {
    // A lesson of 30 seconds fails after 40 seconds of stepped time. `done` is asked before the
    // limit is checked, so success on the last frame counts.
    for (float left = controller().getPlan()->getLesson().duration + LongestIntro; !done(); left -= App::FrameTime) {
        require(left > 0, goal);
        app_.step();
    }
}

} // namespace test
