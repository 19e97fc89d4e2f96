/*
 * Evaluates keyframe curves and builds the common shapes. The ways of adding a keyframe all end in
 * the addKeyframe that takes a whole one, which reports an unknown mode, restores the time order
 * and forgets the cached segment. evaluate relies on that order: it answers times outside the
 * keyframes at once, finds the segment around any other time and fills it in by the mode of the
 * keyframe that starts it.
 */
#include "Timeline/VLCurve.h"

#include "Misc/VLCrashAnalytics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace {

/// Applies a function of two floats to each component of two curve values.
template <typename Blend>
float blend(float from, float to, Blend function) {
    return function(from, to);
}

template <typename Blend>
engine::Vec2 blend(engine::Vec2 from, engine::Vec2 to, Blend function) {
    return {function(from.x, to.x), function(from.y, to.y)};
}

} // namespace

float findFloatBezierPosition(float value, float angle, float weight, float span) {
    // The slope times the handle's share of the span: value 2, angle pi/4, weight 0.5 and span 4
    // give 2 + 1 * 0.5 * 4 = 4.
    return value + std::tan(angle) * weight * span;
}

float cubicFloats(float from, float to, float outAngle, float outWeight, float inAngle, float inWeight, float span,
                  float u) {
    const float leaving = findFloatBezierPosition(from, outAngle, outWeight, span);
    const float arriving = findFloatBezierPosition(to, inAngle, inWeight, span);
    const float v = 1 - u;
    // The four factors add up to 1, so u = 0 gives `from` and u = 1 gives `to`. With level
    // handles, 0 to 1 at u = 0.25 gives about 0.156.
    return v * v * v * from + 3 * v * v * u * leaving + 3 * v * u * u * arriving + u * u * u * to;
}

template <typename T>
VLCurve<T> VLCurve<T>::constant(T value) {
    VLCurve curve;
    curve.addLinearKeyframe(0, value);
    return curve;
}

template <typename T>
VLCurve<T> VLCurve<T>::linear(T a, T b) {
    VLCurve curve = constant(a);
    curve.addLinearKeyframe(1, b);
    return curve;
}

template <typename T>
VLCurve<T> VLCurve<T>::easeInOut(T a, T b) {
    VLCurve curve;
    curve.addEaseOutKeyframe(0, a);
    curve.addEaseInKeyframe(1, b);
    return curve;
}

template <typename T>
typename VLCurve<T>::VLKeyframe VLCurve<T>::addKeyframe(const VLKeyframe& keyframe) {
    assertKeyframeValid(keyframe);
    // A copy, because sorting may move the element away from where it was added.
    const VLKeyframe added = keyframes_.emplace_back(keyframe);
    sortKeyframes();
    return added;
}

template <typename T>
typename VLCurve<T>::VLKeyframe VLCurve<T>::addKeyframe(float time, float inAngle, float inWeight, float outAngle,
                                                        float outWeight, T value) {
    // The values are matched to the fields by position, so this line depends on the order in which
    // VLKeyframe declares them.
    return addKeyframe({time, VLInterpolationMode::Cubic, inAngle, inWeight, outAngle, outWeight, value});
}

template <typename T>
void VLCurve<T>::addFlatKeyframe(float time, T value, float inWeight, float outWeight) {
    // The tangent is zero at pi as well as at 0, so both handles lie level with the value.
    addKeyframe(time, std::numbers::pi_v<float>, inWeight, 0, outWeight, value);
}

template <typename T>
void VLCurve<T>::addLinearKeyframe(float time, T value) {
    addKeyframe({.time = time, .mode = VLInterpolationMode::Linear, .value = value});
}

template <typename T>
void VLCurve<T>::sortKeyframes() {
    const auto earlier = [](const VLKeyframe& a, const VLKeyframe& b) { return a.time < b.time; };
    if (!std::is_sorted(keyframes_.begin(), keyframes_.end(), earlier))
        std::stable_sort(keyframes_.begin(), keyframes_.end(), earlier);
    // A new keyframe may split or shift the cached segment. The default one starts at the largest
    // float, which makes the next evaluate search again.
    lastSegment_ = {};
}

template <typename T>
T VLCurve<T>::evaluate(float t) const {
    if (keyframes_.empty())
        return T{};
    // Written as a negation so that a NaN time also ends here instead of reaching the search.
    if (!(t > keyframes_.front().time))
        return keyframes_.front().value;
    if (t >= keyframes_.back().time)
        return keyframes_.back().value;

    if (t < lastSegment_.start || t >= lastSegment_.end) {
        int index = 0;
        // Stops before the end because t is below the last time. Of keyframes with equal times it
        // settles on the last, so the span is never zero: with times 0, 0.5, 0.5 and 1, t = 0.5
        // gives index 2.
        while (t >= keyframes_[index + 1].time)
            ++index;
        lastSegment_ = {index, keyframes_[index].time, keyframes_[index + 1].time};
    }

    const VLKeyframe& from = keyframes_[lastSegment_.index];
    const VLKeyframe& to = keyframes_[lastSegment_.index + 1];
    const float span = to.time - from.time;
    const float u = (t - from.time) / span;
    switch (from.mode) {
    case VLInterpolationMode::Linear:
        return blend(from.value, to.value, [u](float a, float b) { return a + u * (b - a); });
    case VLInterpolationMode::Cubic:
        return blend(from.value, to.value, [&](float a, float b) {
            return cubicFloats(a, b, from.outAngle, from.outWeight, to.inAngle, to.inWeight, span, u);
        });
    default: return from.value;
    }
}

template <typename T>
void VLCurve<T>::assertKeyframeValid(const VLKeyframe& keyframe) {
    // A range check: Cubic has to stay the first mode in the enum and Linear the last.
    if (keyframe.mode >= VLInterpolationMode::Cubic && keyframe.mode <= VLInterpolationMode::Linear)
        return;
    std::ostringstream text;
    text << "Invalid interpolation mode on added keyframe: '" << static_cast<int>(keyframe.mode) << "' @ "
         << keyframe.time;
    VLCrashAnalytics::shared()->recordException(text.str());
}

// The member templates are defined here, so another value type needs its own instantiation.
template class VLCurve<float>;
template class VLCurve<engine::Vec2>;
