#pragma once

#include "Controllers/Lessons/VLLessonPlanRecords.h"
#include "Models/Lessons/KRVKitLesson.h"
#include "Models/VLPad.h"
#include "Timeline/VLTimeline.h"

#include <memory>

class VLLessonController;
class VLScalePlayable;

/// A lesson made ready to run: its presses in groups, a record for each step, and the timeline of what every mode
/// shows alike (the beat ball, the pulse and the turns of the page). The lesson must be one that can run.
///
/// Steps are named by their index; a search gives `VLLesson::NoStep` when it finds none.
class VLLessonPlan {
public:
    VLLessonPlan(VLLessonController& controller, std::shared_ptr<KRVKitLesson> kitLesson, unsigned lessonIndex);
    /// The groups and records alone, with an empty timeline.
    VLLessonPlan(std::shared_ptr<KRVKitLesson> kitLesson, unsigned lessonIndex, int countdownBeats);

    const VLLesson& getLesson() const { return kitLesson_->getLesson(lessonIndex_); }
    const std::shared_ptr<KRVKitLesson>& getKitLesson() const { return kitLesson_; }
    unsigned getLessonIndex() const { return lessonIndex_; }
    const VLLessonMeta& getMeta() const { return meta_; }
    /// Invalid when no page step comes before the first press.
    VLPage getStartingPage() const { return startingPage_; }

    float getBeatDurationInSeconds() const { return kitLesson_->getBeatDuration(); }
    int getNumCountdownBeats() const { return countdownBeats_; }
    /// When the count-in begins; negative.
    float getStartTimeInSeconds() const { return -getBeatDurationInSeconds() * static_cast<float>(countdownBeats_); }

    const std::vector<VLLessonStepGroup>& getGroups() const { return groups_; }
    const VLLessonStepGroup& getGroup(int index) const { return groups_[index]; }
    const VLLessonStepGroup& getLastGroup() const { return groups_.back(); }
    int getNumSteps() const { return getLesson().getNumSteps(); }
    const VLLessonStep& getStep(int step) const { return getLesson().steps[step]; }
    const VLLessonStepMeta& getStepMeta(int step) const { return stepMeta_[step]; }

    VLTimeline& getGlobalTimeline() { return globalTimeline_; }
    /// Null when the ball is not in use.
    const std::shared_ptr<VLScalePlayable>& getBallScalePlayable() const { return ballScalePlayable_; }
    bool isBallInUse() const { return meta_.hasBeatSteps; }

    /// The colour of the kit's pad under the step.
    VLPad::Color getColorOf(const VLLessonStep& step) const;
    static bool isValidScoreStep(const VLLessonStep& step) { return !step.isPageStep(); }
    static bool isValidHandStep(const VLLessonStep& step) { return !step.isPageStep(); }
    bool isValidBeatStep(const VLLessonStep& step) const;
    bool isValidTimedStep(const VLLessonStep& step) const { return !step.isPageStep() && !isValidBeatStep(step); }
    bool isFirstStep(int step) const { return meta_.firstSteps.contains(step); }
    bool doesStepExist(int step) const { return step >= 0 && step < getNumSteps(); }
    bool isStepOutOfBounds(int step) const { return !doesStepExist(step); }

    /// The presses of the first group, whose time goes to `time`.
    std::set<int> findFirstSteps(float* time = nullptr) const;
    int getFirstStep() const { return getLesson().findNonPageStepStartingFrom(0); }
    /// -1 for a page step.
    int findGroupIndexOf(int step) const { return stepMeta_[step].groupIndex; }
    const VLLessonStepGroup& findGroupOf(int step) const { return groups_[findGroupIndexOf(step)]; }
    /// The group before the first that is later than `time`; -1 when there is no such pair.
    int findLastGroupBeforeTime(float time) const;

    /// The nearest press outside the step's own group whose index satisfies the predicate. The searches by colour and
    /// by type, and the backward one by finger, are of this kind.
    using Predicate = std::function<bool(int step)>;
    int findPreviousStep(int step, const Predicate& matches) const;
    int findNextStep(int step, const Predicate& matches) const;
    int findPreviousStepUsingHand(int step, VLFinger finger) const;
    int findNextStepUsingHand(int step, VLFinger finger) const;
    int findPreviousStepOfColor(int step, VLPad::Color color) const;
    int findPreviousStepExcludingColor(int step, VLPad::Color color) const;
    int findNextStepOfColor(int step, VLPad::Color color) const;
    int findNextStepOfType(int step, VLStepType type) const;
    int findLastStepOfColor(VLPad::Color color) const;
    int findNextStepOnPad(int padIndex, int step) const { return getLesson().findNextStepUsingPad(step, padIndex); }

    std::set<int> getPadsIndices(const std::set<int>& steps) const;
    std::set<int> getPadsIndices(const VLLessonStepGroup& group) const { return getPadsIndices(group.stepIndices); }

    VLPageStepTransition getPageStepTransitionTime(int stepBefore, int pageStep, int stepAfter) const;
    /// A quarter of the time from `b` to `a`.
    static float calculateEffectOffset(const VLLessonStep& a, const VLLessonStep& b) { return (a.time - b.time) / 4; }

private:
    struct BallFlight;

    void groupUpSteps();
    void notePageStep(VLPage page);
    void processStepsMeta();
    void markPageTransitions(int pageStep);
    void linkStep(int step);
    void planHand(int step);
    bool isPressOutsideGroupOf(int step, int other) const;

    void createMusicTimeline(VLLessonController& controller);
    BallFlight planBallFlight(VLLessonController& controller);
    void addBallKickAnimation(VLLessonController& controller, float time);
    void addPageSwitches(VLLessonController& controller, BallFlight& flight);
    void animateBall(VLLessonController& controller, BallFlight flight, VLSequence& intro, VLSequence& music);

    std::shared_ptr<KRVKitLesson> kitLesson_;
    unsigned lessonIndex_;
    int countdownBeats_;
    VLLessonMeta meta_;
    VLPage startingPage_;
    std::vector<VLLessonStepGroup> groups_;
    std::vector<VLLessonStepMeta> stepMeta_;
    VLTimeline globalTimeline_;
    std::shared_ptr<VLScalePlayable> ballScalePlayable_;
};
