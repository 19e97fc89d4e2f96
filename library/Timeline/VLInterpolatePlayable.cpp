/*
 * Places an object each frame between the two keyframes around the current time. The anchors are
 * read anew on every evaluation, so the way bends towards objects that move meanwhile. Position
 * and offset get their inputs separately: the first is limited to the way between the anchors, the
 * second goes to the curve as it is.
 */
#include "Timeline/VLInterpolatePlayable.h"

#include "Timeline/VLMath.h"
#include "ui/Object.h"

#include <algorithm>

VLInterpolatePlayable::VLInterpolatePlayable(Keyframes keyframes, ui::Object* object, VLCurve<engine::Vec2> offsets,
                                             VLFrameTimeType offsetType, VLFrameTimeType factorType)
    : keyframes_(std::move(keyframes)),
      object_(object),
      offsets_(std::move(offsets)),
      offsetType_(offsetType),
      factorType_(factorType) {
    // evaluate searches by time and needs this order; keyframes of equal time keep the order
    // given.
    std::stable_sort(keyframes_.begin(), keyframes_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

VLInterpolatePlayable::VLInterpolatePlayable(VLPositionAnchor from, VLPositionAnchor to, ui::Object* object,
                                             VLCurve<engine::Vec2> offsets, VLFrameTimeType offsetType,
                                             VLFrameTimeType factorType)
    : VLInterpolatePlayable(Keyframes{{0, std::move(from)}, {1, std::move(to)}}, object, std::move(offsets), offsetType,
                            factorType) {}

VLInterpolatePlayable::VLInterpolatePlayable(VLPositionAnchor from, VLPositionAnchor to, ui::Object* object,
                                             VLFrameTimeType offsetType, VLFrameTimeType factorType)
    : VLInterpolatePlayable(std::move(from), std::move(to), object, VLCurve<engine::Vec2>::zero(), offsetType,
                            factorType) {}

void VLInterpolatePlayable::evaluate(VLFrameTimes times) {
    if (keyframes_.empty())
        return;
    if (keyframes_.size() == 1) {
        // A lone keyframe holds the object at its anchor at any time, displaced by the curve's
        // value at 1.
        place(keyframes_.front(), keyframes_.front().anchor.get(), 1);
        return;
    }

    // Finds the first keyframe not earlier than the time, starting from the second so that a
    // previous one exists. With keyframes at 0, 2 and 6, time 3 lies between 2 and 6 with progress
    // 0.25.
    const auto to = std::partition_point(keyframes_.begin() + 1, keyframes_.end(),
                                         [&](const auto& keyframe) { return keyframe.time < times.time; });
    if (to == keyframes_.end())
        return;
    const auto from = to - 1;
    // Clamping keeps the object at the first anchor before the first keyframe's time. In Time mode
    // it limits the timeline's own time to 0 to 1.
    const float factor = std::clamp(getInterpolationValue(to->time, from->time, times, factorType_), 0.0f, 1.0f);
    const engine::Vec2 start = from->anchor.get();
    place(*from, start + (to->anchor.get() - start) * factor,
          getInterpolationValue(to->time, from->time, times, offsetType_));
}

// The end comes before the start here, the reverse of inverseLerp; swapped arguments would still
// compile.
float VLInterpolatePlayable::getInterpolationValue(float end, float start, VLFrameTimes times, VLFrameTimeType type) {
    return type == VLFrameTimeType::Time ? times.time : VLMath::inverseLerp(start, end, times.time);
}

void VLInterpolatePlayable::place(const VLInterpolationKeyframe& keyframe, engine::Vec2 position, float offsetInput) {
    // The position is set as the anchors give it, so they have to speak the coordinates of the
    // object's parent.
    object_->setPosition(keyframe.ignoreOffset ? position : position + offsets_.evaluate(offsetInput));
}
