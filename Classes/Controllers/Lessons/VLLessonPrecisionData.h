#pragma once

#include "Controllers/Lessons/VLLessonPlanRecords.h"

#include <cstdint>

/// The verdict on a press, as a set of bits.
enum class VLLessonTiming : std::uint8_t {
    Early = 1,
    Late = 2,
    BigError = 4,
    WayTooEarly = BigError | Early,
    FarTooLate = BigError | Late,
    OnTime = 0x80,
};

/// How strictly one kind of step is judged.
struct VLLessonScoring {
    /// A precision above this is on time.
    float smallError = 0;
    /// A precision below this is a big error.
    float bigError = 0;
    /// The fraction of the window that is cut off.
    float deadZone = 0;
    /// The fraction of what is left that scores in full.
    float leniency = 0;

    /// From the product's configuration.
    static VLLessonScoring forKind(VLStepType kind);
};

/// The score of one press: 1 near the step's time, falling evenly to 0 at the width of its window, on either side.
class VLLessonPrecisionData {
public:
    /// `window` is the time since the step's reference step, and `offset` how late the press is, both in seconds.
    VLLessonPrecisionData(VLStepType kind, float window, float offset, const VLLessonScoring& scoring);

    /// 0 to 1.
    float getPrecision() const { return 1 - progress_; }
    /// Negative when the press is early.
    float getOffset() const { return offset_; }
    /// How far the press is from a perfect one to a worthless one, 0 to 1.
    float getProgress() const { return progress_; }

    VLLessonTiming getTiming() const;
    /// Whether the verdict has all the bits of `timing`.
    bool is(VLLessonTiming timing) const;

private:
    VLStepType kind_;
    float offset_;
    VLLessonScoring scoring_;
    float progress_ = 0;
};
