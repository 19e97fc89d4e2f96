#pragma once

#include "engine/Color.h"
#include "engine/Node.h"

#include <vector>

namespace engine {

/// A node that keeps a list of plain shapes and draws them in order.
class DrawNode : public Node {
public:
    enum class Kind { Line, Rect, SolidRect, SolidCircle };

    /// A rectangle or a circle fills the box between the two points.
    struct Shape {
        Kind kind;
        Vec2 from;
        Vec2 to;
        Color4 color;
    };

    explicit DrawNode(float lineWidth = 2) : lineWidth_(lineWidth) {}

    void drawLine(Vec2 from, Vec2 to, Color4F color);
    /// The outline of the rectangle between two opposite corners.
    void drawRect(Vec2 from, Vec2 to, Color4F color);
    void drawSolidRect(Vec2 from, Vec2 to, Color4F color);
    void drawSolidCircle(Vec2 center, float radius, Color4F color);
    void clear();

    const std::vector<Shape>& getShapes() const { return shapes_; }
    float getLineWidth() const { return lineWidth_; }

protected:
    void draw(Canvas& canvas) override;

private:
    void add(Kind kind, Vec2 from, Vec2 to, Color4F color);

    float lineWidth_;
    std::vector<Shape> shapes_;
};

} // namespace engine
