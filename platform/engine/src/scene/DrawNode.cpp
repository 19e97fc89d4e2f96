/*
 * Records simple shapes in a list and replays them on the canvas in the order they were added.
 * Adding a shape, or clearing a list that has some, asks for a redraw.
 */
#include "engine/DrawNode.h"

#include "engine/Canvas.h"

namespace engine {

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4F color) {
    add(Kind::Line, from, to, color);
}

void DrawNode::drawRect(Vec2 from, Vec2 to, Color4F color) {
    add(Kind::Rect, from, to, color);
}

void DrawNode::drawSolidRect(Vec2 from, Vec2 to, Color4F color) {
    add(Kind::SolidRect, from, to, color);
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, Color4F color) {
    // Stored as the two opposite corners of the circle's box, which draw() turns back into an
    // ellipse.
    add(Kind::SolidCircle, center - Vec2(radius, radius), center + Vec2(radius, radius), color);
}

void DrawNode::clear() {
    if (!shapes_.empty())
        setNeedsRedraw();
    shapes_.clear();
}

void DrawNode::add(Kind kind, Vec2 from, Vec2 to, Color4F color) {
    shapes_.push_back({kind, from, to, color.toBytes()});
    setNeedsRedraw();
}

void DrawNode::draw(Canvas& canvas) {
    for (const auto& [kind, from, to, color] : shapes_) {
        // The corners may come in any order: from (5, 1) to (2, 4) gives a box at (2, 1), 3 by 3.
        // Lines keep their own ends.
        const Rect box(std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                       std::abs(to.y - from.y));
        switch (kind) {
        case Kind::Line: canvas.drawLine(from, to, lineWidth_, color); break;
        case Kind::Rect: canvas.strokeBox(box, {}, lineWidth_, color); break;
        case Kind::SolidRect: canvas.fillBox(box, {}, color); break;
        case Kind::SolidCircle: canvas.fillEllipse(box, color); break;
        }
    }
}

} // namespace engine
