#pragma once

#include "Components/Lessons/VLLessonFeedbackComponent.h"
#include "Controllers/Lessons/VLLessonPrecisionData.h"
#include "Controllers/Lessons/VLLessonRuntime.h"
#include "Misc/VLLifetime.h"
#include "Misc/VLLogicTree.h"

#include <map>

class VLComponentPool;
class VLLessonSession;
class VLPopUpComponent;

/// The column of a pad, which decides the way its pop-ups lean.
enum class VLLessonPopUpSide { Left, Center, Right };

/// What the modes in which the user plays have in common: which steps may be pressed, what a press scores, the words
/// that pop up beside the pads, and the end of a run.
///
/// A step becomes active when its window opens, is also pending once its time has come, and is cleared by its press.
class VLLessonInteractiveRuntime : public VLLessonRuntime {
public:
    struct VLStepTimeInfo {
        /// The controller's music time when the step became active.
        float activationTime = 0;
        /// How long the clock has stood still for the step.
        float waitedTime = 0;
    };

    struct VLLessonStepPressInfo {
        int groupIndex;
        int stepIndex;
        const VLLessonStepGroup* group;
        const VLLessonStep* step;
    };

    /// What became of a press.
    struct VLLessonInteraction {
        bool failed = false;
        void error() { failed = true; }
    };

    static const std::vector<std::string> kTooEarlyKeys;
    static const std::vector<std::string> kTooLateKeys;
    /// How long a press waits for the other pads of its group, in seconds.
    static constexpr float kMaxDelayForGroup = 0.1f;

    /// With `waitForGroups`, a group of several pads pauses the lesson until it is played.
    VLLessonInteractiveRuntime(VLLessonController& controller, bool waitForGroups);

    /// The runtime's clock stands still while a step is pending.
    float update(float frameTime) override;
    /// The run waits, paused, for its first steps, which are not scored.
    void restart() override;
    /// Stores the progress and shows the result panel, after an ad when one is due.
    void complete() override;
    void padPressed(VLPadComponent* cell, int padIndex) override;
    void exit() override;
    void dispose() override;

    bool isStepActive(int step) const { return activeSteps_.contains(step); }
    bool doesPadHaveStep(int padIndex) const { return findActiveStepInPad(padIndex) != VLLesson::NoStep; }
    int findActiveStepInPad(int padIndex) const;
    bool hasActiveStepsBefore(int step) const;
    /// Whether the step is next, and a press of it now is not way too early.
    bool allowPress(int step) const;
    /// The score of a press of the step now.
    VLLessonPrecisionData scorePress(int step) const;
    /// The step from which the scoring window is measured.
    int findReferenceStepOf(int step) const;
    /// Where that window starts for a step that has none.
    float getFirstStepStartTime() const { return -plan_->getBeatDurationInSeconds(); }
    /// When a press of the group would be far too late.
    float getEstimatedTimeLimitOf(int groupIndex) const;
    /// Whether the step's pad was last pressed in the group just before; that press goes to `previous`.
    bool shouldBeBlockedByPrevious(int groupIndex, int step, int& previous) const;

    /// The bubble with the run's hints.
    VLPopUpComponent* getPopUp() const { return popUp_; }
    /// The words beside the pads show only while all its conditions hold.
    VLLogicTree& getShowPopUpPredicate() { return showPopUpPredicate_; }
    /// Null before the first result.
    VLLessonFeedbackComponent* getLatestFeedbackComponent() const { return latestFeedbackComponent_; }

    static VLLessonPopUpSide getPadSide(int padIndex);
    /// Breaks a line at the first space that follows more than `maxLine` characters.
    static std::string sanitizePopUp(const std::string& text, std::size_t maxLine);

protected:
    virtual void onPressedWayTooEarly(int step);
    /// Every press, before it is judged.
    virtual void onPadPressed(VLPadComponent*, int /*padIndex*/) {}
    /// A press that was admitted; once for each group.
    virtual void onStepPressed(const VLLessonStepPressInfo&, VLLessonInteraction&) {}

    /// Ends a pressed step and records its score.
    void clearStep(int step);
    /// Ends a step with a score of nothing.
    void dropStep(int step);
    void forgetSteps();
    bool isStepPending(int step) const { return pendingSteps_.contains(step); }
    float getProgress() const;

    void showPopUpForStep(int step, VLLessonTiming timing);
    /// Points the hint bubble at the step's pad.
    void showHint(int step, const std::string& text);

    bool started_ = false;

private:
    void createTimeline(bool waitForGroups);
    void addStepMarkers(int step);
    void addApproach(int step);
    void waitForFirstSteps();
    void refusePress(int padIndex);
    std::vector<int> admitPresses(int padIndex);
    void processAccuracy(int step);
    void commentOn(int step, const VLLessonPrecisionData& score);

    void createPopUps();
    void showPopUp(VLPadComponent* cell, VLLessonPopUpSide side, const std::string& text, VLLessonTiming timing);
    void returnOwedPopUps();
    void disposePopUps();

    VLLessonFeedbackComponent::SetupParams recordResult();
    void recreateFeedbackComponent();
    void showFeedback();

    const std::shared_ptr<VLLessonSession> session_;
    std::map<int, VLStepTimeInfo> stepTimes_;
    std::set<int> activeSteps_;
    /// Always among the active ones.
    std::set<int> pendingSteps_;

    engine::RefPtr<VLPopUpComponent> popUp_;
    engine::RefPtr<VLComponentPool> touchFeedbackPool_;
    /// The transition of the words that are showing; there are never two at once.
    ui::Transition* popUpTransition_ = nullptr;
    VLLogicTree showPopUpPredicate_{VLLogicTree::Mode::All};

    engine::RefPtr<VLLessonFeedbackComponent> latestFeedbackComponent_;
    /// Guards the result that waits for an ad to close.
    VLLifetime awaitedResult_;
};
