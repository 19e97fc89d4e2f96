#pragma once

#include <cmath>
#include <limits>

namespace VLMath {

/// True when the two values are less than single-precision epsilon apart.
inline bool approximately(float a, float b) {
    return std::abs(a - b) < std::numeric_limits<float>::epsilon();
}

/// How far `value` lies on the way from `start` to `end`; not clamped. A way of no length is 0 before it and 1 from
/// there on.
inline float inverseLerp(float start, float end, float value) {
    if (start == end)
        return value < start ? 0.0f : 1.0f;
    return (value - start) / (end - start);
}

} // namespace VLMath
