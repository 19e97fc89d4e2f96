/*
 * Lets layout code be written once for both directions: the helpers take an axis and pick the
 * matching part of a point, a size or insets. A length of infinity stands for one still to be
 * found, and stays infinite when finite padding is subtracted.
 */
#pragma once

#include "engine/Geometry.h"
#include "ui/Style.h"

#include <limits>

namespace ui {

// The values are 0 and 1, so an axis also serves as the index of a two-element array.
enum Axis { X, Y };

inline constexpr Axis BothAxes[] = {X, Y};
/// A length that the content decides.
inline constexpr float Open = std::numeric_limits<float>::infinity();

constexpr Axis across(Axis axis) {
    return axis == X ? Y : X;
}

constexpr float along(engine::Vec2 point, Axis axis) {
    return axis == X ? point.x : point.y;
}

constexpr float along(engine::Size size, Axis axis) {
    return axis == X ? size.width : size.height;
}

constexpr engine::Vec2 vectorAlong(Axis axis, float length) {
    return axis == X ? engine::Vec2{length, 0} : engine::Vec2{0, length};
}

constexpr float leading(const Insets& insets, Axis axis) {
    return axis == X ? insets.left : insets.top;
}

constexpr float total(const Insets& insets, Axis axis) {
    return axis == X ? insets.left + insets.right : insets.top + insets.bottom;
}

/// How much of `spare` goes before something that is aligned so.
constexpr float alignedOffset(Align align, float spare) {
    return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0;
}

} // namespace ui
