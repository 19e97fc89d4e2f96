/*
 * Turns the offset of a press into a precision and then a verdict: the constructor works out
 * `progress_` once, `getTiming` holds the precision against the scoring's two thresholds, and `is`
 * tests the verdict's bits.
 */
#include "Controllers/Lessons/VLLessonPrecisionData.h"

#include "Managers/KRV/KRVConfiguration.h"
#include "Managers/KRV/KRVPadsAppManager.h"

#include <cmath>

VLLessonScoring VLLessonScoring::forKind(VLStepType kind) {
    const krv::Configuration& settings = *KRVPadsAppManager::shared()->getConfiguration();
    if (kind == VLStepType::Beat)
        return {settings.getSchoolBeatSmallErrorPercentage(), settings.getSchoolBeatBigErrorPercentage(),
                settings.getSchoolBeatDeadZone(), settings.getSchoolPerfectBeatLeniance()};
    return {settings.getSchoolSmallErrorPercentage(), settings.getSchoolBigErrorPercentage(),
            settings.getSchoolDeadZone(), settings.getSchoolPerfectLeniance()};
}

VLLessonPrecisionData::VLLessonPrecisionData(VLStepType kind, float window, float offset,
                                             const VLLessonScoring& scoring)
    : kind_(kind), offset_(offset), scoring_(scoring) {
    // With a window of 1 s, a dead zone of 0.2 and a leniency of 0.25, the full score reaches to
    // 0.2 s and the score ends at 0.8 s; a press 0.5 s off gets progress 0.5.
    const float width = window * (1 - scoring.deadZone);
    const float perfect = width * scoring.leniency;
    const float distance = std::abs(offset);
    // In this order, a window with no slope gives all or nothing and is never divided by.
    if (distance <= perfect)
        progress_ = 0;
    else if (distance < width && std::isfinite(perfect))
        progress_ = (distance - perfect) / (width - perfect);
    else
        progress_ = 1;
}

VLLessonTiming VLLessonPrecisionData::getTiming() const {
    // Other kinds get no more than early or late, however far off. An offset of exactly 0 is not
    // early, so there it counts as late.
    const bool judged = kind_ == VLStepType::Timed || kind_ == VLStepType::Beat;
    const bool early = offset_ < 0;
    if (judged && getPrecision() > scoring_.smallError)
        return VLLessonTiming::OnTime;
    if (judged && getPrecision() < scoring_.bigError)
        return early ? VLLessonTiming::WayTooEarly : VLLessonTiming::FarTooLate;
    return early ? VLLessonTiming::Early : VLLessonTiming::Late;
}

bool VLLessonPrecisionData::is(VLLessonTiming timing) const {
    const int wanted = static_cast<int>(timing);
    // `WayTooEarly` is 5, so it also passes as `Early` (5 & 1 = 1), but a plain `Early` does not
    // pass as `WayTooEarly` (1 & 5 = 1).
    return (static_cast<int>(getTiming()) & wanted) == wanted;
}
