#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <limits>
#include <vector>

/// How the segment that starts at a keyframe is filled in.
enum class VLInterpolationMode : std::int32_t { Cubic, Hold, Linear };

/// The height of a cubic handle that leaves `value` at `angle` radians.
float findFloatBezierPosition(float value, float angle, float weight, float span);

/// The cubic between two values at `u` (0 to 1), shaped by the handles that leave the first and enter the second.
float cubicFloats(float from, float to, float outAngle, float outWeight, float inAngle, float inWeight, float span,
                  float u);

/// A keyframe curve of `float` or `engine::Vec2`. Keyframes are kept in time order; those of equal time stay in the
/// order in which they were added. Evaluating remembers the last segment, so a curve belongs to one thread.
template <typename T>
class VLCurve {
public:
    struct VLKeyframe {
        float time = 0;
        VLInterpolationMode mode = VLInterpolationMode::Cubic;
        float inAngle = 0;
        float inWeight = 0;
        float outAngle = 0;
        float outWeight = 0;
        T value{};
    };

    static VLCurve constant(T value);
    static VLCurve zero() { return constant(T{}); }

    /// From `a` at 0 to `b` at 1 at an even pace.
    static VLCurve linear(T a, T b);

    /// From `a` at 0 to `b` at 1, starting and arriving gently.
    static VLCurve easeInOut(T a, T b);

    /// A keyframe of an unknown mode is reported, added all the same, and holds its value.
    VLKeyframe addKeyframe(const VLKeyframe& keyframe);
    VLKeyframe addKeyframe(float time, float inAngle, float inWeight, float outAngle, float outWeight, T value);
    void addFlatKeyframe(float time, T value, float inWeight, float outWeight);
    void addLinearKeyframe(float time, T value);
    void addEaseOutKeyframe(float time, T value) { addFlatKeyframe(time, value, 0, 1); }
    void addEaseInKeyframe(float time, T value) { addFlatKeyframe(time, value, 1, 0); }
    void addWeakKeyframe(float time, T value) { addFlatKeyframe(time, value, 0, 0); }
    void sortKeyframes();

    /// The first or last value outside the keyframes' times; zero for a curve without keyframes.
    T evaluate(float t) const;

    const std::vector<VLKeyframe>& getKeyframes() const { return keyframes_; }
    bool isEmpty() const { return keyframes_.empty(); }

private:
    struct Segment {
        int index = -1;
        float start = std::numeric_limits<float>::max();
        float end = std::numeric_limits<float>::min();
    };

    static void assertKeyframeValid(const VLKeyframe& keyframe);

    std::vector<VLKeyframe> keyframes_;
    mutable Segment lastSegment_;
};

extern template class VLCurve<float>;
extern template class VLCurve<engine::Vec2>;
