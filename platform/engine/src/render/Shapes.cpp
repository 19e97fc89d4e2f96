/*
 * Turns boxes, ribbons and polygons into triangles for a Mesher. The drawing functions work out
 * outline points in local units, let the Brush give them colour, texture place and coverage, and
 * join the resulting rings with bands, ladders or fans. A soft edge is a pair of rings, one with
 * coverage half a pixel inside the edge and one at zero half a pixel outside, so both rings need
 * the same number of points. Outlines run clockwise with y pointing down, which the normals and
 * the ear test rely on. One pixel is 1 / scale() local units.
 */
#include "render/Shapes.h"

#include "text/GlyphAtlas.h"

#include <numeric>

namespace engine::shapes {
namespace {

/// A radial gradient is not linear along a side, so sides are cut into pieces.
constexpr int RadialSidePieces = 8;
constexpr int GlowRings = 6;
constexpr int MostSegments = 128;
/// Keeps the fringe of a sharp tip from growing into a spike.
constexpr float LeastMitre = 0.25f;

// Colours are multiplied by alpha before they are mixed, so a gradient towards a transparent
// colour does not pick up that colour's red, green and blue on the way.
Color4F premultiplied(Color4F color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// A zero vector stays zero instead of being divided by zero, so a repeated point in an outline
// yields a zero normal.
Vec2 unit(Vec2 vector) {
    const float length = vector.length();
    return length > 0 ? vector / length : Vec2();
}

/// To the left of `direction`, which is outwards on a clockwise outline.
Vec2 normalOf(Vec2 direction) {
    // A top side running right, (1, 0), gives (0, -1), which is up and out of the box.
    return unit({direction.y, -direction.x});
}

/// Outlines of a box at any distance from its edge, all with the same number of points.
class Outlines {
public:
    /// `reach` is the furthest outside the box that an outline will be asked for.
    Outlines(const Brush& brush, const Box& box, float reach = 0)
        : box_(box), sidePieces_(brush.isRadial() ? RadialSidePieces : 1) {
        for (std::size_t corner = 0; corner < Quarters; ++corner) {
            // The same directions serve each outset, so they are counted for the largest radius
            // the corner can reach. When radius and reach are both 0 the corner gets a single zero
            // direction and stays sharp.
            const float radius = std::max(box.radii[corner].x, box.radii[corner].y) + reach;
            const int segments = radius > 0 ? segmentsFor(radius * brush.mesher().scale(), 90) : 0;
            // Corner 0 sweeps from -90 to 0 degrees, corner 1 from 0 to 90, and so on clockwise.
            const float start = 90 * static_cast<float>(corner) - 90;
            for (int i = 0; i <= segments; ++i)
                directions_[corner].push_back(
                    segments ? clockDirection(start + 90 * static_cast<float>(i) / static_cast<float>(segments))
                             : Vec2());
        }
    }

    float halfThickness() const { return std::min(box_.rect.width, box_.rect.height) / 2; }

    /// Clockwise, `outset` beyond the edge; inside it when negative.
    std::vector<Vec2> at(float outset) const {
        outset = std::max(outset, -halfThickness());
        std::vector<Vec2> points;
        for (std::size_t corner = 0; corner < Quarters; ++corner) {
            for (const Vec2 direction : directions_[corner])
                points.push_back(pointOf(corner, direction, outset));
            const std::size_t next = (corner + 1) % Quarters;
            const Vec2 start = points.back();
            const Vec2 side = pointOf(next, directions_[next].front(), outset) - start;
            // The ends of a side belong to the corners, so only the points between them are added:
            // none for one piece, seven for eight.
            for (int i = 1; i < sidePieces_; ++i)
                points.push_back(start + side * (static_cast<float>(i) / static_cast<float>(sidePieces_)));
        }
        return points;
    }

private:
    static constexpr std::size_t Quarters = 4;

    Vec2 pointOf(std::size_t corner, Vec2 direction, float outset) const {
        static constexpr Vec2 Sides[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        const Rect rect = box_.rect.expanded(outset);
        const bool sharp = directions_[corner].size() == 1;
        // Radius and rectangle grow together, so the centre of the arc stays put. In a 10 by 10
        // box with radius 3 it is 5 - 3 = 2 from the middle, and with an outset of 1 it is 6 - 4 =
        // 2. A radius that would fall below 0 becomes 0; the corner's points then coincide but
        // keep their number.
        const Vec2 radius =
            sharp ? Vec2()
                  : Vec2(std::max(0.0f, box_.radii[corner].x + outset), std::max(0.0f, box_.radii[corner].y + outset));
        return rect.center() + Vec2(Sides[corner].x * (rect.width / 2 - radius.x) + direction.x * radius.x,
                                    Sides[corner].y * (rect.height / 2 - radius.y) + direction.y * radius.y);
    }

    Box box_;
    int sidePieces_;
    std::array<std::vector<Vec2>, Quarters> directions_;
};

void fan(Mesher& mesher, const Vertex& center, const std::vector<Vertex>& ring) {
    // `previous` starts at the last vertex, which closes the ring.
    for (std::size_t i = 0, previous = ring.size() - 1; i < ring.size(); previous = i++)
        mesher.triangle(center, ring[previous], ring[i]);
}

/// Joins each vertex to its opposite, counted from the other end.
void ladder(Mesher& mesher, const std::vector<Vertex>& ring) {
    // The two ends walk towards each other, and each step fills the quad between them, or one
    // triangle when a single vertex is left. Four vertices give (0, 1, 3) and (1, 2, 3). The lines
    // between opposites must stay inside the outline, as they do in a convex box.
    for (std::size_t near = 0, far = ring.size() - 1; near + 1 < far; ++near, --far) {
        mesher.triangle(ring[near], ring[near + 1], ring[far]);
        if (near + 2 < far)
            mesher.triangle(ring[near + 1], ring[far - 1], ring[far]);
    }
}

/// Draws the fringe of a clockwise outline and returns the ring within it.
std::vector<Vertex> fringe(const Brush& brush, const std::vector<Vec2>& points, float coverage) {
    const float halfPixel = 0.5f / brush.mesher().scale();
    std::vector<Vertex> inner, outer;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 before = normalOf(points[i] - points[(i + points.size() - 1) % points.size()]);
        const Vec2 after = normalOf(points[(i + 1) % points.size()] - points[i]);
        // Moves both adjoining sides by exactly half a pixel. At a right angle the dot product is
        // 0 and the offset is the sum of both normals; on a straight run it is 1 and the doubled
        // normal is halved. At a tip with a dot product of -0.9 the divisor is 0.25 instead of
        // 0.1, which shortens the offset from about 4.5 half pixels to 1.8.
        const Vec2 offset = (before + after) * (halfPixel / std::max(LeastMitre, 1 + before.dot(after)));
        inner.push_back(brush.at(points[i] - offset, coverage));
        outer.push_back(brush.at(points[i] + offset, 0));
    }
    brush.mesher().band(inner, outer);
    return inner;
}

// The corner at b can be cut off when it turns clockwise and no other remaining point lies in the
// triangle a, b, c.
bool isEar(const std::vector<Vec2>& points, const std::vector<std::size_t>& left, std::size_t a, std::size_t b,
           std::size_t c) {
    const auto isRightOf = [&](std::size_t from, std::size_t to, std::size_t point) {
        // Zero counts as right, so a corner without a bend can still pass, and a point on the
        // triangle's border blocks the ear.
        return (points[to] - points[from]).cross(points[point] - points[from]) >= 0;
    };
    return isRightOf(a, b, c) && std::none_of(left.begin(), left.end(), [&](std::size_t other) {
               return other != a && other != b && other != c && isRightOf(a, b, other) && isRightOf(b, c, other) &&
                      isRightOf(c, a, other);
           });
}

/// An upright box with sharp corners, moved onto whole pixels. It needs no fringe and meets its neighbour without a
/// seam.
std::optional<Rect> onPixelGrid(Mesher& mesher, const Box& box) {
    const Transform& transform = mesher.state().transform;
    if (transform.b != 0 || transform.c != 0 || box.radii != decltype(box.radii){})
        return std::nullopt;
    const auto snap = [](float& start, float& length) {
        // Rounding the end rather than the length makes neighbours agree: a box ending at 10.4 and
        // a wider one starting there both land on 10. A box thinner than a pixel takes the pixel
        // that holds its middle, so 0.3 wide at 10.4 becomes 10 to 11.
        const float end = std::round(start + length);
        start = length < 1 ? std::floor(start + length / 2) : std::round(start);
        length = std::max(1.0f, end - start);
    };
    Rect pixels = transform.bounds(box.rect);
    snap(pixels.x, pixels.width);
    snap(pixels.y, pixels.height);
    // Back to local units, in which the callers hand points to the brush.
    return transform.inverse().bounds(pixels);
}

} // namespace

// With its first four numbers at 0, toSource_ sends every point to GlyphAtlas::Solid until
// setSource replaces it.
Brush::Brush(Mesher& mesher, const Paint& paint, const Rect& bounds)
    : mesher_(mesher),
      paint_(paint),
      bounds_(bounds),
      from_(premultiplied(paint.from)),
      to_(premultiplied(paint.to)),
      toSource_{0, 0, 0, 0, GlyphAtlas::Solid.x, GlyphAtlas::Solid.y} {
    if (paint.kind == Paint::Kind::Linear) {
        const Vec2 direction = clockDirection(paint.angle + 90);
        // The divisor is the length of the box as seen along the direction, so progress runs from
        // 0 to 1 across it at any angle. For direction (1, 0) and a box 200 wide the slope is 1 /
        // 200, and the left side at -100 gets 0.5 - 0.5 = 0.
        slope_ = direction / (std::abs(direction.x) * bounds.width + std::abs(direction.y) * bounds.height);
    }
}

void Brush::setSource(const Rect& source) {
    // Applied from right to left: to the bounds' origin, to the source's size, to its place. The
    // bounds must have a width and height other than 0.
    toSource_ = Transform::translation(source.origin()) *
                Transform::scaling(source.width / bounds_.width, source.height / bounds_.height) *
                Transform::translation(-bounds_.origin());
}

float Brush::progress(Vec2 point) const {
    const Vec2 offset = point - bounds_.center();
    // Offsets count in halves of the bounds, so the gradient is an ellipse unless the bounds are
    // square. With a reach of 1 it ends at the middle of each side, and a corner has progress
    // 1.41.
    if (isRadial())
        return Vec2(2 * offset.x / bounds_.width, 2 * offset.y / bounds_.height).length() / paint_.reach;
    return 0.5f + offset.dot(slope_);
}

Vertex Brush::at(Vec2 point, float coverage) const {
    const float t = paint_.kind == Paint::Kind::Solid ? 0 : std::min(1.0f, std::max(0.0f, progress(point)));
    // Coverage scales alpha along with the premultiplied colour, so at 0 all four channels are 0.
    const auto mix = [&](float from, float to) { return (from + (to - from) * t) * coverage; };
    return mesher_.vertex(point, toSource_.apply(point),
                          {mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b), mix(from_.a, to_.a)});
}

std::vector<Vertex> Brush::along(const std::vector<Vec2>& points, float coverage) const {
    std::vector<Vertex> ring;
    ring.reserve(points.size());
    for (const Vec2 point : points)
        ring.push_back(at(point, coverage));
    return ring;
}

Box Box::rounded(const Rect& rect, const Corners& corners) {
    // Half the shorter side is the most that two corners can share: in a 100 by 40 rectangle a
    // radius of 30 becomes 20. Negative radii become 0.
    const auto fitted = [most = std::min(rect.width, rect.height) / 2](float radius) {
        const float side = std::max(0.0f, std::min(radius, most));
        return Vec2(side, side);
    };
    return {
        rect,
        {fitted(corners.topLeft), fitted(corners.topRight), fitted(corners.bottomRight), fitted(corners.bottomLeft)}};
}

Box Box::ellipse(const Rect& rect) {
    const Vec2 radius(rect.width / 2, rect.height / 2);
    return {rect, {radius, radius, radius, radius}};
}

// A chord sweeping an angle t strays about r * t * t / 8 from its arc, and t = sqrt(1.6 / r) makes
// that 0.2. A quarter turn at radius 40 needs 1.57 * 5 = 7.85, so 8 pieces. A radius of 0 still
// gives 1.
int segmentsFor(float radiusInPixels, float degrees) {
    // Keeps each chord within a fifth of a pixel of the curve.
    const float segments = std::ceil(toRadians(std::abs(degrees)) * std::sqrt(radiusInPixels / 1.6f));
    return segments >= 1 ? static_cast<int>(std::min<float>(segments, MostSegments)) : 1;
}

void quad(const Brush& brush, const Rect& rect, float coverage) {
    const Vertex topLeft = brush.at(rect.origin(), coverage);
    const Vertex bottomRight = brush.at({rect.maxX(), rect.maxY()}, coverage);
    brush.mesher().triangle(topLeft, brush.at({rect.maxX(), rect.y}, coverage), bottomRight);
    brush.mesher().triangle(topLeft, bottomRight, brush.at({rect.x, rect.maxY()}, coverage));
}

void fill(const Brush& brush, const Box& box) {
    Mesher& mesher = brush.mesher();
    const float pixel = 1 / mesher.scale();
    // Snapping widens a thin box to a whole pixel, so coverage makes up for it: 0.3 pixels wide is
    // drawn one pixel wide at 0.3. A radial gradient needs more points than the four corners.
    if (const auto snapped = onPixelGrid(mesher, box); snapped && !brush.isRadial())
        return quad(brush, *snapped, std::min(1.0f, box.rect.width / pixel) * std::min(1.0f, box.rect.height / pixel));

    const Outlines outlines(brush, box);
    const float coverage = std::min(1.0f, 2 * outlines.halfThickness() / pixel);
    std::vector<Vec2> points = outlines.at(-pixel / 2);
    const std::vector<Vertex> inner = brush.along(points, coverage);
    mesher.band(inner, brush.along(outlines.at(pixel / 2), 0));
    if (!brush.isRadial())
        return ladder(mesher, inner);

    // The gradient is linear along each ray from the centre, up to the ring where it ends.
    const Vec2 center = box.rect.center();
    // Points past the gradient's end are pulled back to it: with progress 2 a point moves halfway
    // to the centre. The others stay, and the last band has no area there.
    for (Vec2& point : points)
        point = center + (point - center) / std::max(1.0f, brush.progress(point));
    const std::vector<Vertex> end = brush.along(points, coverage);
    fan(mesher, brush.at(center, coverage), end);
    mesher.band(end, inner);
}

void stroke(const Brush& brush, const Box& box, float width) {
    const float pixel = 1 / brush.mesher().scale();
    const float coverage = std::min(1.0f, width / pixel);
    // A line thinner than a pixel is drawn one pixel deep and fainter instead.
    const float depth = std::max(width, pixel);
    const Outlines outlines(brush, {onPixelGrid(brush.mesher(), box).value_or(box.rect), box.radii});
    // The stroke lies inside the box's edge. For a width of 3 and a pixel of 1 the four rings sit
    // at 0.5, -0.5, -2.5 and -3.5, with coverage 0 at the first and last.
    const auto outer = brush.along(outlines.at(-pixel / 2), coverage);
    const auto inner = brush.along(outlines.at(pixel / 2 - depth), coverage);
    brush.mesher().band(outer, brush.along(outlines.at(pixel / 2), 0));
    brush.mesher().band(inner, outer);
    brush.mesher().band(brush.along(outlines.at(-pixel / 2 - depth), 0), inner);
}

void glow(const Brush& brush, const Box& box, float blur) {
    // Passing `blur` as the reach gives even sharp corners enough directions to round off as the
    // glow spreads.
    const Outlines outlines(brush, box, blur);
    const float depth = std::min(blur, outlines.halfThickness());
    std::vector<Vertex> inner = brush.along(outlines.at(-depth), 1);
    ladder(brush.mesher(), inner);
    for (int ring = 1; ring <= GlowRings; ++ring) {
        const float t = static_cast<float>(ring) / GlowRings;
        // The rings go from `depth` inside the edge to `blur` outside it while coverage falls
        // along a smooth S curve. When both are 12, ring 3 has t = 0.5 and lies on the edge with
        // coverage 0.5.
        std::vector<Vertex> outer = brush.along(outlines.at(t * (depth + blur) - depth), 1 - t * t * (3 - 2 * t));
        brush.mesher().band(inner, outer);
        inner = std::move(outer);
    }
}

void ribbon(const Brush& brush, const std::vector<Vec2>& spine, float width, bool roundCaps) {
    const float scale = brush.mesher().scale();
    const float radius = std::max(width, 1 / scale) / 2;
    const int capSegments = roundCaps ? segmentsFor(radius * scale, 90) : 0;
    std::vector<Vec2> left, right;
    const auto addRung = [&](Vec2 middle, Vec2 across) {
        left.push_back(middle + across);
        right.push_back(middle - across);
    };
    // From the cap's shoulder at 0 to just short of its tip.
    const auto addCapRung = [&](Vec2 end, Vec2 ahead, Vec2 across, int segment) {
        // The extra half keeps the last rung from shrinking to a point, where both sides would
        // coincide. Two segments give 36 and 72 degrees.
        const float angle = Pi / 2 * static_cast<float>(segment) / (static_cast<float>(capSegments) + 0.5f);
        addRung(end + ahead * (radius * std::sin(angle)), across * (radius * std::cos(angle)));
    };

    const std::size_t last = spine.size() - 1;
    // An inner point takes the direction between its two neighbours, an end point that of its only
    // segment.
    const auto heading = [&](std::size_t i) { return unit(spine[std::min(i + 1, last)] - spine[i > 0 ? i - 1 : 0]); };
    // Rungs must follow the spine's order, so the first cap counts down from its tip. Segment 0 is
    // left to the spine's own end rungs.
    for (int segment = capSegments; segment > 0; --segment)
        addCapRung(spine[0], -heading(0), normalOf(heading(0)), segment);
    for (std::size_t i = 0; i <= last; ++i)
        addRung(spine[i], normalOf(heading(i)) * radius);
    for (int segment = 1; segment <= capSegments; ++segment)
        addCapRung(spine[last], heading(last), normalOf(heading(last)), segment);

    // Up the left side and back down the right makes one clockwise outline, in which the ladder
    // pairs the two ends of each rung.
    left.insert(left.end(), right.rbegin(), right.rend());
    ladder(brush.mesher(), fringe(brush, left, std::min(1.0f, width * scale)));
}

void polygon(const Brush& brush, std::vector<Vec2> points) {
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        area += points[i].cross(points[(i + 1) % points.size()]);
    // The sum is twice the signed area, negative when the points run anticlockwise. The fringe and
    // the ear test both need them clockwise.
    if (area < 0)
        std::reverse(points.begin(), points.end());
    const std::vector<Vertex> ring = fringe(brush, points, 1);

    // Ear clipping. It gives up on an outline that crosses itself.
    std::vector<std::size_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t i = 0; left.size() > 2 && i < left.size();) {
        // Copies, not references: std::erase compares against `b` while it moves the elements of
        // `left`.
        const std::size_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        if (isEar(points, left, a, b, c)) {
            brush.mesher().triangle(ring[a], ring[b], ring[c]);
            std::erase(left, b);
            // Cutting a corner changes its neighbours, so the search starts over. A whole pass
            // without an ear ends the loop.
            i = 0;
        } else {
            ++i;
        }
    }
}

} // namespace engine::shapes
