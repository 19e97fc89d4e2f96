#include "Models/Lessons/VLLesson.h"

#include "Application/Velmolib.h"

VLFinger VLLessonStep::getCurrentFinger() const {
    return Velmolib::shared()->isTabletResolution() ? tabletFinger : mobileFinger;
}

std::set<int> VLLesson::getPadsInUse() const {
    std::set<int> pads;
    for (const VLLessonStep& step : steps) {
        if (!step.isPageStep())
            pads.insert(step.getPadIndex());
    }
    return pads;
}

VLPage VLLesson::findPageOfStep(int index) const {
    const int turn = findBefore(index + 1, [this](int other) { return steps[other].isPageStep(); });
    return turn == NoStep ? VLPage::A : steps[turn].pad;
}

int VLLesson::findNonPageStepStartingFrom(int index) const {
    return findAfter(index - 1, [this](int other) { return !steps[other].isPageStep(); });
}

int VLLesson::findNextStepUsingPad(int index, int padIndex) const {
    return findAfter(index, [&](int other) { return steps[other].getPadIndex() == padIndex; });
}

int VLLesson::findPreviousStepUsingPad(int index, int padIndex) const {
    return findBefore(index, [&](int other) { return steps[other].getPadIndex() == padIndex; });
}
