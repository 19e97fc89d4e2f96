#pragma once

#include <limits>
#include <unordered_map>

class VLLessonPlan;

/// The scores of one run through a lesson, by step index.
class VLLessonSession {
public:
    struct VLStepAccuracy {
        /// 0 to 1; 0 until the step is pressed.
        float precision = 0;
        /// Left out of the result.
        bool ignored = false;
    };

    explicit VLLessonSession(const VLLessonPlan& plan);

    /// Null for a step that is no press.
    VLStepAccuracy* findAccuracyOf(int step);

    /// The mean precision of the steps below `limit` that count; 0 when none does.
    float findPrecision(unsigned limit = std::numeric_limits<unsigned>::max()) const;

    /// Forgets the scores, but not which steps are ignored.
    void clear();

private:
    std::unordered_map<unsigned, VLStepAccuracy> accuracies_;
};
