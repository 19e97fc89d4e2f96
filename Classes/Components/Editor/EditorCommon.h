#pragma once

#include "Models/VLPad.h"

#include <array>
#include <functional>

namespace ui {
class List;
} // namespace ui

/// What the kit editor's components have in common.
namespace editor {

inline constexpr float PressedScale = 0.95f;

/// The colours of a colour list's items, in their order.
using ColorTable = std::array<VLPad::Color, 5>;

/// The shipped lists hide the item of `None`: it would give a pad group 0, which a kit's file reads as "no pad".
inline constexpr ColorTable PadColors{VLPad::Color::Pink, VLPad::Color::Orange, VLPad::Color::Green, VLPad::Color::None,
                                      VLPad::Color::Blue};

/// Blue pads loop.
constexpr VLPad::Behaviour behaviourOf(VLPad::Color color) {
    return color == VLPad::Color::Blue ? VLPad::Behaviour::Loop : VLPad::Behaviour::OneShot;
}

/// Runs `choose` with the colour of each clicked item that has the controller "btnController".
void onColorChosen(ui::List* list, const ColorTable& colors, std::function<void(VLPad::Color)> choose);

} // namespace editor
