#pragma once

#include "ui/Image.h"

namespace ui {

/// The glow and the fill.
void paintBackground(engine::Canvas& canvas, const engine::Rect& box, const BoxStyle& style);
void paintBorder(engine::Canvas& canvas, const engine::Rect& box, const BoxStyle& style);
/// Tinted by the object's colour and rounded by its corners.
void paintPicture(engine::Canvas& canvas, const engine::Texture& texture, const Object& object, Fit fit);

} // namespace ui
