/*
 * Turns shapes in local units into tinted, clipped triangles in pixels. `begin` must return true
 * before a shape's triangles are added, since it opens the batch they join and decides whether
 * they need clipping at all. Triangles that may cross the clip go through `addClipped`, which cuts
 * them as convex polygons and turns what is left into fans. The destructor closes the last batch
 * and gives the batches without a texture the glyph atlas, so the list is ready only once the
 * mesher is gone.
 */
#include "render/Mesher.h"

#include "text/GlyphAtlas.h"

namespace engine {
namespace {

Vertex between(const Vertex& a, const Vertex& b, float t) {
    const auto mix = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
    };
    return {
        a.position + (b.position - a.position) * t,
        a.source + (b.source - a.source) * t,
        {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)}};
}

/// Keeps the part of a convex polygon on the side of `point` to which `inward` points.
void cut(std::vector<Vertex>& polygon, Vec2 point, Vec2 inward) {
    const auto depth = [&](const Vertex& vertex) { return (vertex.position - point).dot(inward); };
    // Spares the copy in the common case; an empty polygon also leaves here.
    if (std::all_of(polygon.begin(), polygon.end(), [&](const Vertex& vertex) { return depth(vertex) >= 0; }))
        return;
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        if (depth(a) >= 0)
            kept.push_back(a);
        // The edge crosses the line, at a share given by the depths: 3 and -1 cross at 0.75. The
        // signs differ, so the divisor is never zero.
        if ((depth(a) >= 0) != (depth(b) >= 0))
            kept.push_back(between(a, b, depth(a) / (depth(a) - depth(b))));
    }
    polygon = std::move(kept);
}

} // namespace

Mesher::Mesher(DrawList& list, Size pixels) : list_(list), states_{{.clip = {{}, pixels}}} {
    list_.pixels = pixels;
    list_.vertices.clear();
    list_.batches.clear();
    GlyphAtlas::shared().makeRoom();
}

Mesher::~Mesher() {
    closeBatch();
    // Only now, since drawing may have added glyphs.
    for (auto& batch : list_.batches) {
        if (!batch.texture)
            batch.texture = GlyphAtlas::shared().snapshot();
    }
}

bool Mesher::begin(const Rect& bounds, const std::shared_ptr<const Bitmap>& texture) {
    const Rect area = state().transform.bounds(bounds).expanded(1);
    const Rect& clip = state().clip;
    // Written this way round so that a NaN scale is refused along with a zero one.
    if (!(scale() > 0) || !area.intersects(clip))
        return false;
    clipped_ = state().sector || area.minX() < clip.minX() || area.minY() < clip.minY() || area.maxX() > clip.maxX() ||
               area.maxY() > clip.maxY();
    // Only neighbouring shapes share a batch, which keeps the painting order: textures A, B, A
    // make three batches.
    if (list_.batches.empty() || list_.batches.back().texture != texture) {
        closeBatch();
        list_.batches.push_back({texture, list_.vertices.size()});
    }
    return true;
}

void Mesher::closeBatch() {
    if (!list_.batches.empty())
        list_.batches.back().count = list_.vertices.size() - list_.batches.back().first;
}

// The tint is not premultiplied but the result is: opaque white under a tint of (1, 0.5, 0, 0.5)
// becomes (0.5, 0.25, 0, 0.5).
Vertex Mesher::vertex(Vec2 local, Vec2 source, const Color4F& color) {
    const Color4F& tint = state().tint;
    return {state().transform.apply(local), source,
            Color4F(color.r * tint.r * tint.a, color.g * tint.g * tint.a, color.b * tint.b * tint.a, color.a * tint.a)
                .toBytes()};
}

void Mesher::triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Rect& clip = state().clip;
    if (!clipped_ ||
        (!state().sector && clip.contains(a.position) && clip.contains(b.position) && clip.contains(c.position)))
        list_.vertices.insert(list_.vertices.end(), {a, b, c});
    else
        addClipped({a, b, c});
}

void Mesher::band(const std::vector<Vertex>& inner, const std::vector<Vertex>& outer) {
    // Starting with the last vertex as the previous one closes the ring.
    for (std::size_t i = 0, previous = inner.size() - 1; i < inner.size(); previous = i++) {
        triangle(inner[previous], outer[previous], outer[i]);
        triangle(inner[previous], outer[i], inner[i]);
    }
}

void Mesher::addClipped(Polygon polygon) {
    const Rect& clip = state().clip;
    cut(polygon, clip.origin(), {1, 0});
    cut(polygon, clip.origin(), {0, 1});
    cut(polygon, {clip.maxX(), clip.maxY()}, {-1, 0});
    cut(polygon, {clip.maxX(), clip.maxY()}, {0, -1});
    if (!state().sector)
        return addFan(polygon);

    // In two halves, each of which is convex.
    const auto& [center, startAngle, sweep] = *state().sector;
    // For a sector from 0 to 90 degrees the middle is 45. The first half keeps what faces -45 and
    // softens the ray at 0, whose inside faces 90; the second keeps what faces 135 and softens the
    // ray at 90, whose inside faces 0. The cut along the middle stays hard, as the halves meet
    // there.
    for (const float side : {-1.0f, 1.0f}) {
        const float middle = startAngle + sweep / 2;
        Polygon half = polygon;
        cut(half, center, clockDirection(middle + side * 90));
        addWithSoftEdge(std::move(half), center, clockDirection(middle + side * (sweep / 2 - 90)));
    }
}

// The fade is one pixel wide and centred on the line, so opacity is full half a pixel inside, half
// on the line and zero half a pixel outside. `inward` must be a unit vector for that.
void Mesher::addWithSoftEdge(Polygon polygon, Vec2 point, Vec2 inward) {
    const Vec2 solidFrom = point + inward / 2;
    Polygon fringe = polygon;
    cut(polygon, solidFrom, inward);
    addFan(polygon);

    cut(fringe, solidFrom, -inward);
    cut(fringe, solidFrom - inward, inward);
    for (Vertex& vertex : fringe) {
        const float faded = std::clamp((solidFrom - vertex.position).dot(inward), 0.0f, 1.0f);
        vertex = between(vertex, {vertex.position, vertex.source, Transparent}, faded);
    }
    addFan(fringe);
}

// A polygon with fewer than three vertices adds nothing, which is how fully clipped triangles
// vanish.
void Mesher::addFan(const Polygon& polygon) {
    for (std::size_t i = 2; i < polygon.size(); ++i)
        list_.vertices.insert(list_.vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

} // namespace engine
