#include "Models/Lessons/KRVKitLesson.h"

#include "Models/VLPadsKit.h"

#include <algorithm>
#include <cmath>

namespace {

bool isPositive(float value) {
    return std::isfinite(value) && value > 0;
}

} // namespace

KRVKitLesson::KRVKitLesson(VLPadsKit* kit, float bpm, std::vector<VLLesson> lessons)
    : lessons_(std::move(lessons)), bpm_(bpm), kit_(kit) {}

bool KRVKitLesson::canRun(unsigned index) const {
    if (!kit_ || index >= lessons_.size() || !isPositive(bpm_) || !isPositive(getBeatDuration()))
        return false;

    const auto isPlayable = [this](const VLLessonStep& step) {
        const bool onGrid = step.pad >= 1 && step.pad <= 2 * VLPage::PadCount;
        return std::isfinite(step.time) && (step.isPageStep() || (onGrid && kit_->pads.contains(step.getPadIndex())));
    };
    const VLLesson& lesson = lessons_[index];
    return isPositive(lesson.duration) && lesson.findNonPageStepStartingFrom(0) != VLLesson::NoStep &&
           std::all_of(lesson.steps.begin(), lesson.steps.end(), isPlayable);
}
