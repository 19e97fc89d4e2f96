#pragma once

#include "Controllers/Lessons/VLLessonController.h"
#include "Controllers/Lessons/VLLessonPlan.h"
#include "support/App.h"

class VLLessonFeedbackComponent;

namespace test {

/// A pupil who takes lessons on the play screen of an `App`, with nothing but touches and the hand-stepped clock.
/// Whatever does not come about throws.
class LessonPlayer {
public:
    explicit LessonPlayer(App& app) : app_(app) {}

    /// Marks the guides that run over lessons as seen.
    static void skipGuides();
    static VLLessonController& controller();

    /// Opens a lesson of a catalogue kit, downloading what is missing, and waits until it runs.
    void open(VLPadsKit* kit, unsigned lessonIndex);
    void open(const std::shared_ptr<KRVKitLesson>& lessons, unsigned lessonIndex);
    /// Waits until that lesson of the open kit runs, as it does after the result panel's buttons.
    void awaitLesson(unsigned lessonIndex);

    /// Sits through the demonstration, when there is one, until it is the pupil's turn.
    void listen();
    /// Plays a run from its start, `lateBy` seconds behind every step, and waits for the result.
    VLLessonFeedbackComponent& play(float lateBy = 0);
    /// Lets the music run out, untouched, and waits for the result panel, which is "lessonResult" in the view. The play
    /// mode of a normal lesson runs out only once its last step has been pressed.
    VLLessonFeedbackComponent& awaitResult();

    /// Steps to the frame that is nearest to `time` on the clock of the current runtime.
    void advanceTo(float time);
    /// Taps the pads at these indices together, each with a finger of its own.
    static void tapPads(const std::set<int>& padIndices);

    /// Runs just before each tap of `play`.
    std::function<void(const VLLessonStepGroup&)> beforeTap;

private:
    /// Steps through music, which takes no real time, until `done` holds.
    void stepWhileMusicRuns(const std::function<bool()>& done, const char* goal);

    App& app_;
};

} // namespace test
