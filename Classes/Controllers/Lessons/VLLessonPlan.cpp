/*
 * Works out, once and in advance, what the modes need to know about a lesson. The steps are first
 * gathered into groups of presses that share an instant; then a second pass fills one record per
 * step with its kind, its timing window, the movement of its finger and any turn of the page it
 * borders on. The second pass depends on the first, because the searches it uses compare group
 * indices to pass over presses of the same instant.
 */
#include "Controllers/Lessons/VLLessonPlan.h"

#include "Models/VLPadsKit.h"
#include "Timeline/VLMath.h"

#include <algorithm>

namespace {

/// How early the window opens for a step that follows no other, unless two beats are shorter.
constexpr float LongestLoneWindow = 0.5f;
/// The longest that a finger takes to come down on a pad, and what it takes to leave its last one.
constexpr float LongestHandMove = 0.5f;

} // namespace

VLLessonPlan::VLLessonPlan(std::shared_ptr<KRVKitLesson> kitLesson, unsigned lessonIndex, int countdownBeats)
    : kitLesson_(std::move(kitLesson)),
      lessonIndex_(lessonIndex),
      countdownBeats_(countdownBeats),
      stepMeta_(getNumSteps()) {
    // The order matters: processStepsMeta searches by the group indices that groupUpSteps assigns,
    // and findFirstSteps reads the finished groups.
    groupUpSteps();
    processStepsMeta();
    meta_.firstSteps = findFirstSteps(&meta_.firstStepsTime);
}

// Joins neighbours in the list, so it relies on steps being in order of time. Each step is
// compared with the first of its group and not with the one before it, so small differences cannot
// add up along a group.
void VLLessonPlan::groupUpSteps() {
    float previousTime = getStartTimeInSeconds();
    for (int step = 0; step < getNumSteps();) {
        VLLessonStepGroup group;
        group.time = getStep(step).time;
        do {
            if (getStep(step).isPageStep()) {
                notePageStep(getStep(step).pad);
                // In a do-while loop this jumps to the condition, which still advances `step`.
                continue;
            }
            group.stepIndices.insert(step);
            // The group is not stored yet, so the current size is the index it will get.
            stepMeta_[step].groupIndex = static_cast<int>(groups_.size());
            (isValidBeatStep(getStep(step)) ? meta_.hasBeatSteps : meta_.hasTimedSteps) = true;
        } while (++step < getNumSteps() && VLMath::approximately(getStep(step).time, group.time));

        // Nothing but page steps fell on this instant. They must not become a group, which
        // isMultiple() would also count as one of several pads.
        if (group.stepIndices.empty())
            continue;
        // With a count-in from -2 and groups at 0.5 and 1.5, the entry durations are 2.5 and 1.
        group.entryDuration = group.time - std::exchange(previousTime, group.time);
        group.exitDuration = (doesStepExist(step) ? getStep(step).time : 0) - group.time;
        if (group.isMultiple() && !std::exchange(meta_.hasMultiPadGroup, true))
            meta_.firstMultiPadGroup = static_cast<int>(groups_.size());
        groups_.push_back(std::move(group));
    }
    meta_.onlyTimedSteps = !meta_.hasBeatSteps;
    meta_.onlyBeatSteps = !meta_.hasTimedSteps;
}

void VLLessonPlan::notePageStep(VLPage page) {
    // No group is stored until the first instant with a press is complete, so a page step on that
    // same instant can still name the starting page.
    if (groups_.empty() && startingPage_ == VLPage::Invalid)
        startingPage_ = meta_.page = page;
    if (startingPage_ != VLPage::Invalid && page != startingPage_) {
        meta_.singlePage = false;
        meta_.page = VLPage::Invalid;
    }
}

void VLLessonPlan::processStepsMeta() {
    VLPage page = startingPage_;
    for (int step = 0; step < getNumSteps(); ++step) {
        // A page step that repeats the current page is no turn. The exchange runs for page steps
        // alone, so `page` is the page that was open just before this step.
        if (getStep(step).isPageStep() && std::exchange(page, getStep(step).pad) != getStep(step).pad)
            markPageTransitions(step);
        linkStep(step);
        planHand(step);
    }
}

// A finger crosses the turn only if it has work on both sides. Later steps are marked ahead of the
// main loop, so linkStep and planHand must set single fields and not replace a record. A press
// between two turns carries both marks, and its times are those of the later turn, which it
// starts.
void VLLessonPlan::markPageTransitions(int pageStep) {
    for (const VLFinger finger : AllFingers) {
        const int before = findPreviousStepUsingHand(pageStep, finger);
        const int after = findNextStepUsingHand(pageStep, finger);
        if (!doesStepExist(before) || !doesStepExist(after))
            continue;
        stepMeta_[before].pageTransitionStart = true;
        stepMeta_[after].pageTransitionEnd = true;
        stepMeta_[before].pageTransition = stepMeta_[after].pageTransition =
            getPageStepTransitionTime(before, pageStep, after);
    }
}

void VLLessonPlan::linkStep(int index) {
    const VLLessonStep& step = getStep(index);
    VLLessonStepMeta& meta = stepMeta_[index];
    if (step.isPageStep()) {
        meta.kind = VLStepType::Page;
    } else if (isValidBeatStep(step)) {
        meta.kind = VLStepType::Beat;
        // A beat step, blue or purple, is timed from the last purple press. A timed step is timed
        // from the last press that is not purple, which may be a blue one.
        meta.referenceStep = findPreviousStepOfColor(index, VLPad::Color::Purple);
    } else {
        meta.kind = VLStepType::Timed;
        meta.referenceStep = findPreviousStepExcludingColor(index, VLPad::Color::Purple);
    }

    if (doesStepExist(meta.referenceStep)) {
        meta.referenceTime = getStep(meta.referenceStep).time;
        stepMeta_[meta.referenceStep].dependents.insert(index);
    } else {
        // For a step at 3 with a beat of 0.5 the window opens at 3 - min(1, 0.5) = 2.5; with a
        // beat of 0.2 it opens at 2.6. Page steps get a time this way too.
        meta.referenceTime = step.time - std::min(2 * getBeatDurationInSeconds(), LongestLoneWindow);
    }
}

void VLLessonPlan::planHand(int index) {
    const VLLessonStep& step = getStep(index);
    const VLFinger finger = step.getCurrentFinger();
    VLLessonStepMeta& meta = stepMeta_[index];
    meta.previousSameFinger = findPreviousStepUsingHand(index, finger);
    meta.nextSameFinger = findNextStepUsingHand(index, finger);

    // With presses of one finger at 1, 2 and 4, the middle one has the finger arrive at 2 - 0.25 =
    // 1.75 and leave at 2 + 0.5 = 2.5. Only the arrival is capped when there are neighbours.
    const float before = doesStepExist(meta.previousSameFinger)
                             ? std::min(calculateEffectOffset(step, getStep(meta.previousSameFinger)), LongestHandMove)
                             : getBeatDurationInSeconds();
    const float after = doesStepExist(meta.nextSameFinger) ? calculateEffectOffset(getStep(meta.nextSameFinger), step)
                                                           : LongestHandMove;
    meta.handArriveTime = step.time - before;
    meta.handLeaveTime = step.time + after;

    float& handEnd = hasFingerBit(finger, VLFinger::Left) ? meta_.leftHandEndTime : meta_.rightHandEndTime;
    // Two fingers share the end time of a hand, so the later of them counts.
    handEnd = std::max(handEnd, meta.handLeaveTime);
}

VLPad::Color VLLessonPlan::getColorOf(const VLLessonStep& step) const {
    const auto& pads = kitLesson_->getKit()->pads;
    const auto pad = pads.find(step.getPadIndex());
    // A press on a pad that the kit lacks has no colour and so counts as a timed step.
    return pad == pads.end() ? VLPad::Color::None : pad->second->getColor();
}

bool VLLessonPlan::isValidBeatStep(const VLLessonStep& step) const {
    const VLPad::Color color = getColorOf(step);
    return color == VLPad::Color::Blue || color == VLPad::Color::Purple;
}

std::set<int> VLLessonPlan::findFirstSteps(float* time) const {
    if (groups_.empty())
        return {};
    if (time)
        *time = groups_.front().time;
    return groups_.front().stepIndices;
}

int VLLessonPlan::findLastGroupBeforeTime(float time) const {
    const auto later =
        std::find_if(groups_.begin(), groups_.end(), [time](const auto& group) { return group.time > time; });
    // A group exactly at `time` still counts as before it. For groups at 1, 2 and 4, a time of 2.5
    // gives index 1, while 0.5 and 5 both give -1.
    return later == groups_.end() ? -1 : static_cast<int>(later - groups_.begin()) - 1;
}

bool VLLessonPlan::isPressOutsideGroupOf(int step, int other) const {
    return !getStep(other).isPageStep() && findGroupIndexOf(other) != findGroupIndexOf(step);
}

int VLLessonPlan::findPreviousStep(int step, const Predicate& matches) const {
    return getLesson().findBefore(step,
                                  [&](int other) { return isPressOutsideGroupOf(step, other) && matches(other); });
}

int VLLessonPlan::findNextStep(int step, const Predicate& matches) const {
    return getLesson().findAfter(step, [&](int other) { return isPressOutsideGroupOf(step, other) && matches(other); });
}

int VLLessonPlan::findPreviousStepUsingHand(int step, VLFinger finger) const {
    return findPreviousStep(step, [&](int other) { return getStep(other).getCurrentFinger() == finger; });
}

// Unlike the backward search, this one does not filter by group or kind, so it can return a page
// step that names the finger.
int VLLessonPlan::findNextStepUsingHand(int step, VLFinger finger) const {
    return getLesson().findAfter(step, [&](int other) { return getStep(other).getCurrentFinger() == finger; });
}

int VLLessonPlan::findPreviousStepOfColor(int step, VLPad::Color color) const {
    return findPreviousStep(step, [&](int other) { return getColorOf(getStep(other)) == color; });
}

int VLLessonPlan::findPreviousStepExcludingColor(int step, VLPad::Color color) const {
    return findPreviousStep(step, [&](int other) { return getColorOf(getStep(other)) != color; });
}

int VLLessonPlan::findNextStepOfColor(int step, VLPad::Color color) const {
    return findNextStep(step, [&](int other) { return getColorOf(getStep(other)) == color; });
}

// Relies on the kinds that linkStep sets, so it finds nothing ahead while the records are still
// being filled.
int VLLessonPlan::findNextStepOfType(int step, VLStepType type) const {
    return findNextStep(step, [&](int other) { return stepMeta_[other].kind == type; });
}

int VLLessonPlan::findLastStepOfColor(VLPad::Color color) const {
    // The search starts one past the last step, which has no record. It therefore cannot go
    // through findPreviousStep, and has to leave out page steps itself.
    return getLesson().findBefore(
        getNumSteps(), [&](int step) { return !getStep(step).isPageStep() && getColorOf(getStep(step)) == color; });
}

std::set<int> VLLessonPlan::getPadsIndices(const std::set<int>& steps) const {
    std::set<int> pads;
    for (const int step : steps)
        pads.insert(getStep(step).getPadIndex());
    return pads;
}

// For presses at 4 and 7 around a page step at 5, the result is 4, 4.5, 5 and 5 + 2 / 4 = 5.5.
VLPageStepTransition VLLessonPlan::getPageStepTransitionTime(int stepBefore, int pageStep, int stepAfter) const {
    const float start = getStep(stepBefore).time;
    const float turn = getStep(pageStep).time;
    return {start, start + (turn - start) / 2, turn,
            turn + calculateEffectOffset(getStep(stepAfter), getStep(pageStep))};
}
