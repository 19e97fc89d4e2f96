#include "ui/Graph.h"

#include "objects/Painting.h"

namespace ui {

void Graph::setShape(Shape shape) {
    if (std::exchange(shape_, shape) != shape)
        requestRedraw();
}

void Graph::setThickness(float thickness) {
    if (std::exchange(thickness_, thickness) != thickness)
        requestRedraw();
}

void Graph::setPoints(std::vector<engine::Vec2> points) {
    if (points == points_)
        return;
    points_ = std::move(points);
    requestRedraw();
}

void Graph::drawRect(engine::Color4 fill, float borderWidth, engine::Color4 borderColor) {
    BoxStyle style;
    style.fill = fill;
    style.borderWidth = borderWidth;
    style.borderColor = borderColor;
    setStyle(style);
    setShape(Shape::Rect);
}

void Graph::drawImage(engine::Canvas& canvas) {
    canvas.multiplyTint(getColor().rgb());
    canvas.multiplyAlpha(engine::Color4F(getColor()).a);
    const engine::Rect box{{}, getSize()};
    const BoxStyle& style = getStyle();
    if (shape_ != Shape::Ring)
        clipToFillAmount(canvas);
    if (shape_ != Shape::Rect && style.glowSize > 0)
        canvas.drawGlow(box, std::max(box.width, box.height), style.glowSize, style.glowColor);

    switch (shape_) {
    case Shape::Rect:
        paintBackground(canvas, box, style);
        paintBorder(canvas, box, style);
        break;
    case Shape::Circle:
        if (style.isFilled())
            canvas.fillEllipse(box, style.fill);
        if (style.borderWidth > 0)
            canvas.strokeEllipse(box, style.borderWidth, style.borderColor);
        break;
    case Shape::Ring: drawRing(canvas); break;
    case Shape::Polygon: drawPolygon(canvas); break;
    }
}

void Graph::drawRing(engine::Canvas& canvas) const {
    const engine::Rect box{{}, getSize()};
    canvas.strokeArc(box.center(), std::min(box.width, box.height) / 2, thickness_, 0, 360 * getFillAmount(),
                     getStyle().isFilled() ? getStyle().fill : getStyle().borderColor);
}

void Graph::drawPolygon(engine::Canvas& canvas) const {
    const BoxStyle& style = getStyle();
    std::vector<engine::Vec2> corners;
    for (const engine::Vec2 point : points_)
        corners.emplace_back(point.x * getWidth(), point.y * getHeight());
    if (style.isFilled())
        canvas.fillPolygon(corners, style.fill);
    for (std::size_t index = 0; style.borderWidth > 0 && index < corners.size(); ++index)
        canvas.drawLine(corners[index], corners[(index + 1) % corners.size()], style.borderWidth, style.borderColor,
                        true);
}

} // namespace ui
