/*
 * Turns linear progress into eased progress from a table of "in" curves alone: "out" runs a curve
 * backwards from the end, and "in-out" joins two halves of half size.
 */
#include "ui/Ease.h"

#include "engine/Geometry.h"

namespace ui {
namespace {

constexpr float Overshoot = 1.70158f;

/// The "in" curve of each family, in the order of `Ease`.
constexpr float (*Curves[])(float) = {
    [](float t) { return 1 - std::cos(t * engine::Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return t * t * ((Overshoot + 1) * t - Overshoot); },
};

} // namespace

float applyEase(Ease ease, float progress) {
    if (progress >= 1)
        return 1;
    if (progress <= 0 || ease == Ease::Step)
        return 0;
    if (ease == Ease::Linear)
        return progress;

    // Needs the values from `SineIn` on to come in threes, in, out, in-out, in the order of
    // `Curves`. Index 4 is 4 / 3 = 1, the square, and 4 % 3 = 1, `Out`: progress 0.5 gives 1 -
    // 0.25 = 0.75.
    enum Direction { In, Out, InOut, DirectionCount };
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::SineIn);
    const auto curve = Curves[index / DirectionCount];
    switch (index % DirectionCount) {
    case In: return curve(progress);
    case Out: return 1 - curve(1 - progress);
    default: return progress < 0.5f ? curve(2 * progress) / 2 : 1 - curve(2 - 2 * progress) / 2;
    }
}

} // namespace ui
