#pragma once

#include "engine/Color.h"

namespace ui {

/// A colour or a gradient of two.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    /// A radial gradient has `from` in the middle.
    engine::Color4 from = engine::Transparent;
    engine::Color4 to = engine::Transparent;
    /// Of a linear gradient, in degrees: 0 runs to the right, 90 downwards.
    float angle = 90;

    Paint() = default;
    Paint(engine::Color4 color) : from(color), to(color) {}

    bool operator==(const Paint&) const = default;
    bool isVisible() const { return from.a > 0 || to.a > 0; }
};

/// How an object paints its box, beneath whatever it shows.
struct BoxStyle {
    Paint fill;
    /// Of the corners; at most half the shorter side is used.
    float radius = 0;
    /// Drawn inside the box.
    float borderWidth = 0;
    engine::Color4 borderColor = engine::White;
    /// How far the glow reaches beyond the box.
    float glowSize = 0;
    engine::Color4 glowColor = engine::White;

    bool operator==(const BoxStyle&) const = default;
};

struct Insets {
    float top = 0, right = 0, bottom = 0, left = 0;

    bool operator==(const Insets&) const = default;
};

/// A place along one axis. `Stretch` applies across a row or column, `Between` along it.
enum class Align { Start, Center, End, Stretch, Between };

/// How an object answers a finger that is on it.
enum class PressEffect { None, Scale, Dim };

} // namespace ui
