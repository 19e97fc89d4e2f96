#pragma once

#include "render/Mesher.h"

#include <array>

/// Shapes as triangles. An edge is anti-aliased by a fringe one pixel wide that fades to nothing, which leaves the
/// fragment shader next to no work.
namespace engine::shapes {

/// Gives each point of a shape its colour and its place in the texture.
class Brush {
public:
    /// `bounds` is what a gradient spans.
    Brush(Mesher& mesher, const Paint& paint, const Rect& bounds);

    /// Paints with the texture that `Mesher::begin` was given, `source` (in its pixels) covering the bounds.
    void setSource(const Rect& source);

    Vertex at(Vec2 point, float coverage) const;
    std::vector<Vertex> along(const std::vector<Vec2>& points, float coverage) const;
    /// 0 at the gradient's start and 1 at its end; more beyond it.
    float progress(Vec2 point) const;

    Mesher& mesher() const { return mesher_; }
    bool isRadial() const { return paint_.kind == Paint::Kind::Radial; }

private:
    Mesher& mesher_;
    Paint paint_;
    Rect bounds_;
    Color4F from_;
    Color4F to_;
    Vec2 slope_;
    Transform toSource_;
};

/// A rectangle whose corners are quarters of ellipses; with the largest radii, an ellipse.
struct Box {
    static Box rounded(const Rect& rect, const Corners& corners);
    static Box ellipse(const Rect& rect);

    Rect rect;
    /// Clockwise from the top left.
    std::array<Vec2, 4> radii;
};

/// Two triangles, with no fringe.
void quad(const Brush& brush, const Rect& rect, float coverage = 1);
void fill(const Brush& brush, const Box& box);
void stroke(const Brush& brush, const Box& box, float width);
void glow(const Brush& brush, const Box& box, float blur);
/// A band `width` wide along `spine`, which has at least two points.
void ribbon(const Brush& brush, const std::vector<Vec2>& spine, float width, bool roundCaps);
void polygon(const Brush& brush, std::vector<Vec2> points);

/// How many straight pieces pass for a curve of that radius and sweep.
int segmentsFor(float radiusInPixels, float degrees);

} // namespace engine::shapes
