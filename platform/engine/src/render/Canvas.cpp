/*
 * Turns drawing calls into meshes. A call checks that there is something to show, asks the mesher
 * to begin a shape with its bounds, and then lets the shape functions fill it through a `Brush`.
 * Transform, tint and clips live in the mesher's state and shape all later calls until the
 * enclosing `Scope` ends. The checks stand before `begin` in each condition, so a call with
 * nothing to draw starts no shape.
 */
#include "engine/Canvas.h"

#include "engine/Font.h"
#include "engine/Texture.h"
#include "engine/Utf8.h"
#include "render/Shapes.h"
#include "text/FontFace.h"
#include "text/GlyphAtlas.h"

namespace engine {

using shapes::Box;
using shapes::Brush;

namespace {

constexpr float FullTurn = 360;
/// Larger glyphs are scaled up from this size.
constexpr float LargestEm = 512;
/// Small text is placed to a third of a pixel, which keeps its spacing even.
constexpr float SmallEm = 40;
constexpr float ShiftsPerPixel = 3;

bool shows(const Paint& paint) {
    return paint.from.a > 0 || paint.to.a > 0;
}

/// The nearest of a limited set of sizes, so that a text that grows smoothly does not flood the atlas.
float rasterSize(float pixels) {
    // 13.1 pixels become 13, 50.3 become 50, 101 become 100 and 700 become 512. The lower bound of
    // one step keeps tiny text from reaching size 0.
    const float step = pixels <= SmallEm ? 0.25f : pixels <= 2 * SmallEm ? 1 : 4;
    return std::clamp(std::round(pixels / step) * step, step, LargestEm);
}

/// Draws within a shape that `mesher` has begun.
void drawGlyph(Mesher& mesher, FontFace& face, char32_t character, Vec2 pen, float size, Color4 color) {
    const Transform transform = mesher.state().transform;
    const float pixels = size * mesher.scale();
    // The glyph is rasterised for its size on screen, and `texel` converts back to local units:
    // size 20 at scale 2 gives an em of 40 and a texel of 0.5.
    const float em = rasterSize(pixels);
    // Upright text is laid on the pixel grid, texel for pixel.
    const bool upright = transform.b == 0 && transform.c == 0 && transform.a > 0 &&
                         std::abs(transform.a - transform.d) < transform.a / 100 && pixels <= LargestEm;
    float shift = 0;
    float texel = size / em;
    if (upright) {
        // An x of 10.4 on screen snaps to 10.333, which splits into pixel 10 and a shift of a
        // third for the atlas. Above `SmallEm` x is a whole number and the shift 0. The pen goes
        // back through the inverse because the transform is applied again when the quad is drawn.
        const Vec2 exact = transform.apply(pen);
        const float x = em <= SmallEm ? std::round(exact.x * ShiftsPerPixel) / ShiftsPerPixel : std::round(exact.x);
        shift = std::round((x - std::floor(x)) * ShiftsPerPixel) / ShiftsPerPixel;
        pen = transform.inverse().apply({std::floor(x), std::round(exact.y)});
        // Overrides the ratio above: a rounded em would otherwise stretch the texels slightly off
        // the pixel grid.
        texel = 1 / mesher.scale();
    }

    const GlyphAtlas::Glyph& glyph = GlyphAtlas::shared().get(face, face.glyph(character).index, em, shift);
    if (glyph.source.isEmpty())
        return;
    const Rect rect(pen + glyph.offset * texel, glyph.source.size() * texel);
    Brush brush(mesher, color, rect);
    brush.setSource(glyph.source);
    shapes::quad(brush, rect);
}

// Needs at least one point, as `front` of an empty span is undefined.
Rect boundsOf(std::span<const Vec2> points) {
    Vec2 least = points.front();
    Vec2 most = least;
    for (const Vec2 point : points) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

} // namespace

Canvas::Canvas(DrawList& list, Size pixels) : mesher_(std::make_unique<Mesher>(list, pixels)) {}

Canvas::~Canvas() = default;

// Scopes nest, and changes to the state last until the innermost one is destroyed.
Canvas::Scope::Scope(Canvas& canvas) : canvas_(canvas) {
    canvas_.mesher_->save();
}

Canvas::Scope::~Scope() {
    canvas_.mesher_->restore();
}

void Canvas::transform(const Transform& inner) {
    mesher_->state().transform = mesher_->state().transform * inner;
}

void Canvas::multiplyAlpha(float alpha) {
    mesher_->state().tint.a *= alpha;
}

// The alpha stays as it is; `multiplyAlpha` is the way to change that.
void Canvas::multiplyTint(Color3 tint) {
    const Color4F factor = Color4(tint);
    Color4F& current = mesher_->state().tint;
    current = {current.r * factor.r, current.g * factor.g, current.b * factor.b, current.a};
}

void Canvas::clip(const Rect& rect) {
    Mesher::State& state = mesher_->state();
    // The clip is an upright box in screen space and can only shrink. Under a rotation it takes
    // the bounds: a square of 10 turned by 45 degrees clips to about 14.1 each way.
    state.clip = state.clip.intersection(state.transform.bounds(rect));
}

void Canvas::clipSector(Vec2 center, float startAngle, float sweep) {
    Mesher::State& state = mesher_->state();
    // Unlike `clip`, a new sector replaces the previous one, and a full turn just removes it.
    state.sector.reset();
    if (std::abs(sweep) >= FullTurn)
        return;
    // Nothing is left to show, so the clip itself is emptied.
    if (sweep == 0)
        state.clip = {};

    // The rays turn with the transform, and run the other way in a mirror.
    const Vec2 middle = state.transform.apply(center);
    const Vec2 ray = state.transform.apply(center + clockDirection(startAngle)) - middle;
    // Angles start at the top and grow clockwise, with y pointing down: a ray of (0, -1) gives 0
    // and (1, 0) gives 90. A negative turn is stored from its other end, so 90 with a turn of -30
    // becomes 60 with 30.
    const float start = std::atan2(ray.x, -ray.y) * 180 / Pi;
    const float turn = state.transform.determinant() < 0 ? -sweep : sweep;
    state.sector = Mesher::Sector{middle, std::min(start, start + turn), std::abs(turn)};
}

// Compares bounding boxes and ignores the sector, so true means that the rect may be visible.
bool Canvas::isVisible(const Rect& rect) const {
    return mesher_->state().transform.bounds(rect).intersects(mesher_->state().clip);
}

void Canvas::fillBox(const Rect& rect, const Corners& corners, const Paint& paint) {
    if (!rect.isEmpty() && shows(paint) && mesher_->begin(rect))
        shapes::fill({*mesher_, paint, rect}, Box::rounded(rect, corners));
}

void Canvas::strokeBox(const Rect& rect, const Corners& corners, float width, const Paint& paint) {
    if (!rect.isEmpty() && width > 0 && shows(paint) && mesher_->begin(rect))
        shapes::stroke({*mesher_, paint, rect}, Box::rounded(rect, corners), width);
}

void Canvas::fillEllipse(const Rect& rect, const Paint& paint) {
    if (!rect.isEmpty() && shows(paint) && mesher_->begin(rect))
        shapes::fill({*mesher_, paint, rect}, Box::ellipse(rect));
}

void Canvas::strokeEllipse(const Rect& rect, float width, const Paint& paint) {
    if (!rect.isEmpty() && width > 0 && shows(paint) && mesher_->begin(rect))
        shapes::stroke({*mesher_, paint, rect}, Box::ellipse(rect), width);
}

void Canvas::strokeArc(Vec2 center, float radius, float width, float startAngle, float sweep, const Paint& paint,
                       bool roundCaps) {
    // `radius` is the outer edge and the stroke lies inside it: radius 50 and width 10 put the
    // spine at 45, covering 40 to 50. This matches the box that a full turn hands to
    // `strokeEllipse`.
    const Rect bounds = Rect(center, {}).expanded(radius);
    if (std::abs(sweep) >= FullTurn)
        return strokeEllipse(bounds, width, paint);
    // Written as a negation so that a sweep that is not a number is rejected too.
    if (!(std::abs(sweep) > 0) || bounds.isEmpty() || width <= 0 || !shows(paint) || !mesher_->begin(bounds))
        return;
    // A wider stroke would reach past the centre.
    width = std::min(width, radius);
    const int segments = shapes::segmentsFor(radius * mesher_->scale(), sweep);
    std::vector<Vec2> spine;
    // One point more than there are segments, so that both ends of the arc are met.
    for (int i = 0; i <= segments; ++i)
        spine.push_back(center +
                        clockDirection(startAngle + sweep * static_cast<float>(i) / static_cast<float>(segments)) *
                            (radius - width / 2));
    shapes::ribbon({*mesher_, paint, bounds}, spine, width, roundCaps);
}

void Canvas::drawGlow(const Rect& rect, const Corners& corners, float blur, Color4 color) {
    // The glow spills over the box, so the shape begins with wider bounds while the brush keeps
    // the box.
    if (!rect.isEmpty() && blur > 0 && shows(color) && mesher_->begin(rect.expanded(blur)))
        shapes::glow({*mesher_, color, rect}, Box::rounded(rect, corners), blur);
}

void Canvas::drawLine(Vec2 from, Vec2 to, float width, Color4 color, bool roundCaps) {
    // A waveform is thousands of upright lines, and a box is a fifth of the triangles.
    if (!roundCaps && (from.x == to.x || from.y == to.y)) {
        // Half the width to either side: a line from (0, 5) to (100, 5) of width 2 becomes a box
        // 100 by 2 from y 4. A line without length or width gives an empty box, which `fillBox`
        // skips.
        const Vec2 across = from.x == to.x ? Vec2(width / 2, 0) : Vec2(0, width / 2);
        return fillBox(boundsOf(std::array{from - across, from + across, to - across, to + across}), {}, color);
    }
    // Widened to make room for the thickness and the caps.
    const Rect bounds = boundsOf(std::array{from, to}).expanded(width);
    if (from != to && width > 0 && shows(color) && mesher_->begin(bounds))
        shapes::ribbon({*mesher_, color, bounds}, {from, to}, width, roundCaps);
}

void Canvas::fillPolygon(std::span<const Vec2> points, const Paint& paint) {
    if (points.size() < 3 || !shows(paint))
        return;
    // Points on one horizontal or vertical line have empty bounds and draw nothing. The brush gets
    // the exact bounds, without the margin.
    if (const Rect bounds = boundsOf(points); !bounds.isEmpty() && mesher_->begin(bounds.expanded(1)))
        shapes::polygon({*mesher_, paint, bounds}, {points.begin(), points.end()});
}

void Canvas::drawImage(const Texture& texture, const Rect& rect, const ImageStyle& style) {
    if (rect.isEmpty() || !shows(style.tint) || !mesher_->begin(rect, texture.getBitmap()))
        return;
    // `style.source` is given in fractions of the texture: x 0.5 and width 0.5 on a texture 200
    // wide give x 100 and width 100.
    Rect source = Transform::scaling(texture.getSize().width, texture.getSize().height).bounds(style.source);
    // A mirrored source starts at its far edge and runs backwards: x 100 with width 100 becomes x
    // 200 with width -100.
    if (style.flipX)
        source = {source.maxX(), source.y, -source.width, source.height};
    if (style.flipY)
        source = {source.x, source.maxY(), source.width, -source.height};
    Brush brush(*mesher_, style.tint, rect);
    brush.setSource(source);
    shapes::fill(brush, Box::rounded(rect, style.corners));
}

void Canvas::drawText(std::string_view text, Vec2 baseline, const TextStyle& style) {
    const Font& font = style.font ? *style.font : *Font::get();
    const Rect line(baseline.x, baseline.y - font.getAscent(style.size),
                    font.measure(text, style.size, style.letterSpacing), font.getLineHeight(style.size));
    // Glyphs may reach out of their line box, hence the margin of half the size.
    if (!(style.size > 0) || !shows(style.color) || !mesher_->begin(line.expanded(style.size / 2)))
        return;
    char32_t previous = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = utf8::next(text, offset);
        // The difference between the advance with and without the previous character is the
        // kerning. If these are 9 and 10, the glyph is drawn 1 to the left and the pen moves on by
        // 9, so the kerning shifts this glyph and all that follow.
        const float advance = font.getAdvance(character, style.size, previous);
        const float kerning = advance - font.getAdvance(character, style.size);
        drawGlyph(*mesher_, font.getFace().faceFor(character), character, baseline + Vec2(kerning, 0), style.size,
                  style.color);
        baseline.x += advance + style.letterSpacing;
        previous = character;
    }
}

void Canvas::drawIcon(const Font& font, char32_t icon, const Rect& rect, Color4 color) {
    if (rect.isEmpty() || !shows(color) || !mesher_->begin(rect))
        return;
    const float size = std::min(rect.width, rect.height);
    // Centres the advance across and the line's height down. With an ascent of 16 and a descent of
    // 4 the baseline lies 6 below the centre, so the line reaches 10 above and 10 below it.
    const Vec2 pen =
        rect.center() + Vec2(-font.getAdvance(icon, size), font.getAscent(size) - font.getDescent(size)) / 2;
    drawGlyph(*mesher_, font.getFace(), icon, pen, size, color);
}

} // namespace engine
