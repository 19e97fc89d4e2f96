#pragma once

#include "Models/Lessons/VLLesson.h"

#include <set>

// What a plan works out about its lesson. Times are in seconds; steps are named by their index in the lesson.

enum class VLStepType {
    None,
    Timed, ///< Announced by a ring that fills.
    Beat,  ///< On a purple or blue pad, announced by the ball.
    Page,
};

/// The presses that fall on one instant.
struct VLLessonStepGroup {
    float time = 0;
    float entryDuration = 0;
    float exitDuration = 0;
    std::set<int> stepIndices;

    float getTime() const { return time; }
    /// Since the previous group, or since the count-in began.
    float getEntryDuration() const { return entryDuration; }
    /// Until the next step; when there is none, minus the group's time.
    float getExitDuration() const { return exitDuration; }
    const std::set<int>& getStepIndices() const { return stepIndices; }

    bool contains(int step) const { return stepIndices.contains(step); }
    bool isSingle() const { return stepIndices.size() == 1; }
    bool isMultiple() const { return !isSingle(); }

    int selectOtherIndex(int step) const {
        for (const int other : stepIndices) {
            if (other != step)
                return other;
        }
        return VLLesson::NoStep;
    }
};

/// The instants at which a finger or the ball crosses a turn of the page: it fades from `start` to `middle`, travels
/// unseen until `switchTime`, and is back at `settle`.
struct VLPageStepTransition {
    float start = 0;
    float middle = 0;
    float switchTime = 0;
    float settle = 0;
};

struct VLLessonStepMeta {
    /// The step whose time opens this step's timing window.
    int referenceStep = VLLesson::NoStep;
    int previousSameFinger = VLLesson::NoStep;
    int nextSameFinger = VLLesson::NoStep;
    /// -1 for a page step.
    int groupIndex = -1;
    /// When the timing window opens.
    float referenceTime = 0;
    VLStepType kind = VLStepType::None;
    float handArriveTime = 0;
    float handLeaveTime = 0;
    /// The steps that have this one as their reference.
    std::set<int> dependents;
    /// The last press of its finger before a turn of the page.
    bool pageTransitionStart = false;
    /// The first press of its finger after one.
    bool pageTransitionEnd = false;
    VLPageStepTransition pageTransition;
};

struct VLLessonMeta {
    /// The lesson never leaves its starting page.
    bool singlePage = true;
    /// That page; invalid when it does leave it, or names none.
    VLPage page;
    bool hasBeatSteps = false;
    bool hasTimedSteps = false;
    bool onlyTimedSteps = true;
    bool onlyBeatSteps = true;
    bool hasMultiPadGroup = false;
    int firstMultiPadGroup = -1;
    float firstStepsTime = 0;
    float leftHandEndTime = 0;
    float rightHandEndTime = 0;
    /// The presses of the first group, which start a run and are not scored.
    std::set<int> firstSteps;
};
