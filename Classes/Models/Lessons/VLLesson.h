#pragma once

#include "Models/Lessons/VLFinger.h"
#include "Models/VLPage.h"

#include <set>
#include <vector>

/// One press of a lesson, or one turn of the page.
struct VLLessonStep {
    /// The pad's number from 1, or the `VLPage` that the grid turns to.
    int pad = 0;
    /// Seconds from the start of the music.
    float time = 0;
    VLFinger mobileFinger = VLFinger::None;
    VLFinger tabletFinger = VLFinger::None;

    bool isPageStep() const { return pad == VLPage::A || pad == VLPage::B; }
    int getPadIndex() const { return pad - 1; }

    /// The finger for this device's layout.
    VLFinger getCurrentFinger() const;
};

enum class VLLessonType { Normal, Showtime, ShowtimePartial, ShowtimeFull };

/// The steps of one lesson, in ascending time. The searches take and give step indices.
struct VLLesson {
    /// What a search gives when it finds nothing.
    static constexpr int NoStep = -1;

    std::vector<VLLessonStep> steps;
    /// The length of the music in seconds.
    float duration = 0;
    VLLessonType type = VLLessonType::Normal;

    /// In a showtime lesson the music does not wait for the player.
    bool isShowtime() const { return isMinorShowtime() || isMajorShowtime(); }
    bool isNormalShowtime() const { return type == VLLessonType::Normal; }
    bool isMinorShowtime() const { return type == VLLessonType::Showtime || type == VLLessonType::ShowtimePartial; }
    bool isMajorShowtime() const { return type == VLLessonType::ShowtimeFull; }

    int getNumSteps() const { return static_cast<int>(steps.size()); }

    /// The indices, from 0, of the pads that are pressed.
    std::set<int> getPadsInUse() const;

    /// The page that shows at the step; A when no page step comes before it.
    VLPage findPageOfStep(int index) const;
    int findNonPageStepStartingFrom(int index) const;
    bool isLastPadStep(int index) const { return findNonPageStepStartingFrom(index + 1) == NoStep; }
    int findNextStepUsingPad(int index, int padIndex) const;
    int findPreviousStepUsingPad(int index, int padIndex) const;

    /// The first step after `index` whose index satisfies the predicate.
    template <typename Predicate>
    int findAfter(int index, Predicate matches) const {
        while (++index < getNumSteps()) {
            if (matches(index))
                return index;
        }
        return NoStep;
    }

    /// The last step before `index` whose index satisfies the predicate.
    template <typename Predicate>
    int findBefore(int index, Predicate matches) const {
        while (--index >= 0) {
            if (matches(index))
                return index;
        }
        return NoStep;
    }
};
