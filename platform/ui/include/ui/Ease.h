#pragma once

namespace ui {

enum class Ease {
    Linear = 0,
    SineIn = 1,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    BackIn,
    BackOut,
    BackInOut,
    /// Holds the old value and jumps at the end.
    Step,
};

/// Maps a progress from 0 to 1 onto the curve.
float applyEase(Ease ease, float progress);

} // namespace ui
