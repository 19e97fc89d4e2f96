#pragma once

#include "Timeline/VLAnchor.h"
#include "Timeline/VLCurve.h"
#include "Timeline/VLPlayable.h"

/// Moves an object from anchor to anchor at the keyframes' times, displaced by a curve of offsets. After the last
/// keyframe it leaves the object where it is.
class VLInterpolatePlayable : public VLPlayable {
public:
    struct VLInterpolationKeyframe {
        /// On the timeline's clock.
        float time = 0;
        VLPositionAnchor anchor;
        /// The way from this keyframe to the next is straight.
        bool ignoreOffset = false;
    };
    using Keyframes = std::vector<VLInterpolationKeyframe>;

    /// The two types say what the offset curve and the way between two anchors follow: the timeline's time, or the
    /// progress from one keyframe to the next.
    VLInterpolatePlayable(Keyframes keyframes, ui::Object* object,
                          VLCurve<engine::Vec2> offsets = VLCurve<engine::Vec2>::zero(),
                          VLFrameTimeType offsetType = VLFrameTimeType::Progress,
                          VLFrameTimeType factorType = VLFrameTimeType::Progress);

    /// From one anchor at time 0 to another at time 1.
    VLInterpolatePlayable(VLPositionAnchor from, VLPositionAnchor to, ui::Object* object, VLCurve<engine::Vec2> offsets,
                          VLFrameTimeType offsetType, VLFrameTimeType factorType);

    /// The same in a straight line. A position or an object stands for its anchor.
    VLInterpolatePlayable(VLPositionAnchor from, VLPositionAnchor to, ui::Object* object,
                          VLFrameTimeType offsetType = VLFrameTimeType::Progress,
                          VLFrameTimeType factorType = VLFrameTimeType::Progress);

    void evaluate(VLFrameTimes times) override;

    /// The frame's time, or how far it is from `start` to `end`; not clamped.
    static float getInterpolationValue(float end, float start, VLFrameTimes times, VLFrameTimeType type);

private:
    void place(const VLInterpolationKeyframe& keyframe, engine::Vec2 position, float offsetInput);

    Keyframes keyframes_;
    engine::RefPtr<ui::Object> object_;
    VLCurve<engine::Vec2> offsets_;
    VLFrameTimeType offsetType_;
    VLFrameTimeType factorType_;
};
