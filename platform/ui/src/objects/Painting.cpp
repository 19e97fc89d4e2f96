/*
 * Draws an object's layers on a canvas: the glow and fill, the border, and a picture fitted into
 * the object's box. The functions keep no state, and each draws nothing when the box is empty.
 */
#include "objects/Painting.h"

#include "engine/Texture.h"

namespace ui {

void paintBackground(engine::Canvas& canvas, const engine::Rect& box, const BoxStyle& style) {
    if (box.isEmpty())
        return;
    // The glow goes first, so that the fill is painted over it.
    if (style.glowSize > 0 && style.glowColor.a > 0)
        canvas.drawGlow(box, style.corners, style.glowSize, style.glowColor);
    if (style.isFilled())
        canvas.fillBox(box, style.corners, style.fill);
}

void paintBorder(engine::Canvas& canvas, const engine::Rect& box, const BoxStyle& style) {
    if (style.borderWidth > 0 && !box.isEmpty())
        canvas.strokeBox(box, style.corners, style.borderWidth, style.borderColor);
}

void paintPicture(engine::Canvas& canvas, const engine::Texture& texture, const Object& object, Fit fit) {
    engine::Rect box{{}, object.getSize()};
    const engine::Size picture = texture.getSize();
    // Leaving here for empty sizes also keeps zero divisors out of the ratio below.
    if (box.isEmpty() || picture.isEmpty())
        return;
    engine::ImageStyle style;
    style.tint = object.getColor();
    style.corners = object.getStyle().corners;

    // Above 1 when the picture is wider than the box for its height.
    const float excess = (picture.width / picture.height) / (box.width / box.height);
    const auto middleOf = [](const engine::Rect& whole, float width, float height) {
        return engine::Rect{whole.width * (1 - width) / 2, whole.height * (1 - height) / 2, whole.width * width,
                            whole.height * height};
    };
    // A 200 by 100 picture in a 100 by 100 box has an excess of 2. Cover then takes the middle
    // half of the source's width, while Contain shrinks the box to 100 by 50, starting at y 25.
    if (fit == Fit::Cover)
        style.source = middleOf(style.source, std::min(1.0f, 1 / excess), std::min(1.0f, excess));
    else if (fit == Fit::Contain)
        box = middleOf(box, std::min(1.0f, excess), std::min(1.0f, 1 / excess));
    canvas.drawImage(texture, box, style);
}

} // namespace ui
