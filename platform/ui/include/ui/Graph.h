#pragma once

#include "ui/Image.h"

namespace ui {

/// A shape that fills its box, painted as `getStyle` says and tinted by `setColor`.
class Graph : public Image {
public:
    enum class Shape { Rect, Circle, Ring, Polygon };

    Shape getShape() const { return shape_; }
    void setShape(Shape shape);
    /// Of a ring.
    void setThickness(float thickness);
    /// A polygon's corners, as fractions of the size.
    void setPoints(std::vector<engine::Vec2> points);

    /// Makes this a rectangle of that look.
    void drawRect(engine::Color4 fill, float borderWidth = 0, engine::Color4 borderColor = engine::Transparent);

protected:
    void drawImage(engine::Canvas& canvas) override;

private:
    void drawRing(engine::Canvas& canvas) const;
    void drawPolygon(engine::Canvas& canvas) const;

    Shape shape_ = Shape::Rect;
    float thickness_ = 12;
    std::vector<engine::Vec2> points_;
};

} // namespace ui
