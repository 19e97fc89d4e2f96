/*
 * Holds one accuracy for each scoring step of the plan. The entries are made in the constructor
 * and never added to or removed later, so the pointers from `findAccuracyOf` stay valid while the
 * session lives.
 */
#include "Controllers/Lessons/VLLessonSession.h"

#include "Controllers/Lessons/VLLessonPlan.h"

#include <algorithm>

VLLessonSession::VLLessonSession(const VLLessonPlan& plan) {
    for (int step = 0; step < plan.getNumSteps(); ++step) {
        if (VLLessonPlan::isValidScoreStep(plan.getStep(step)))
            accuracies_.try_emplace(step);
    }
}

VLLessonSession::VLStepAccuracy* VLLessonSession::findAccuracyOf(int step) {
    const auto found = accuracies_.find(step);
    return found == accuracies_.end() ? nullptr : &found->second;
}

// A scoring step not yet pressed counts as 0: precisions of 1 and 0.5 with a third step unpressed
// give 0.5, or 0.75 when that third step is ignored.
float VLLessonSession::findPrecision(unsigned limit) const {
    double sum = 0;
    int count = 0;
    for (const auto& [step, accuracy] : accuracies_) {
        if (step < limit && !accuracy.ignored) {
            sum += accuracy.precision;
            ++count;
        }
    }
    return count == 0 ? 0 : std::clamp(static_cast<float>(sum / count), 0.0f, 1.0f);
}

void VLLessonSession::clear() {
    for (auto& [step, accuracy] : accuracies_)
        accuracy.precision = 0;
}
