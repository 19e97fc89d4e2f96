#pragma once

#include "engine/Canvas.h"

namespace ui {

/// How an object paints its box, beneath whatever it shows.
struct BoxStyle {
    engine::Paint fill;
    engine::Corners corners;
    /// Drawn inside the box.
    float borderWidth = 0;
    engine::Color4 borderColor = engine::White;
    /// How far the glow reaches beyond the box.
    float glowSize = 0;
    engine::Color4 glowColor = engine::White;

    bool operator==(const BoxStyle&) const = default;
    bool isFilled() const { return fill.from.a > 0 || fill.to.a > 0; }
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
