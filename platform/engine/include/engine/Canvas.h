#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class Mesher;
class Texture;
struct DrawList;

/// A colour or a gradient. A gradient spans the bounds of the shape it fills.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    Color4 from = Transparent;
    Color4 to = Transparent;
    /// Linear: 0 runs from left to right, 90 from top to bottom.
    float angle = 90;
    /// Radial: where `to` is reached; 1 is the middle of the sides, 1.41 the corners.
    float reach = 1;

    constexpr Paint() = default;
    constexpr Paint(Color4 color) : from(color), to(color) {}
    static constexpr Paint linear(Color4 from, Color4 to, float angle = 90) {
        return {Kind::Linear, from, to, angle, 1};
    }
    static constexpr Paint radial(Color4 center, Color4 edge, float reach = 1) {
        return {Kind::Radial, center, edge, 0, reach};
    }

    constexpr bool operator==(const Paint&) const = default;

private:
    constexpr Paint(Kind how, Color4 first, Color4 last, float degrees, float extent)
        : kind(how), from(first), to(last), angle(degrees), reach(extent) {}
};

/// Corner radii. Each is cut down to half the shorter side, so a large one makes a pill.
struct Corners {
    float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

    constexpr Corners(float all = 0) : Corners(all, all, all, all) {}
    constexpr Corners(float tl, float tr, float br, float bl)
        : topLeft(tl), topRight(tr), bottomRight(br), bottomLeft(bl) {}

    constexpr bool operator==(const Corners&) const = default;
};

struct ImageStyle {
    /// Multiplies the texture's colours.
    Color4 tint = White;
    Corners corners;
    /// The part of the texture to show, as fractions of its size.
    Rect source{0, 0, 1, 1};
    bool flipX = false;
    bool flipY = false;
};

struct TextStyle {
    /// Null is the default font.
    const Font* font = nullptr;
    float size = 32;
    Color4 color = White;
    float letterSpacing = 0;
};

/// What a node draws on. Every edge is anti-aliased, and what lies outside the clip costs next to nothing. Shapes and
/// text share one draw call, clipped or not; only an image starts another. Angles of arcs and sectors are in degrees,
/// clockwise from twelve o'clock; a negative sweep runs the other way. Engine thread only.
class Canvas {
public:
    /// Empties `list` and records into it, in pixels until a transform is added.
    Canvas(DrawList& list, Size pixels);
    ~Canvas();

    /// Brings the transform, alpha, tint and clips back at the end of a scope. Each node is drawn inside one.
    class Scope {
    public:
        explicit Scope(Canvas& canvas);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Canvas& canvas_;
    };

    void transform(const Transform& inner);
    void multiplyAlpha(float alpha);
    void multiplyTint(Color3 tint);
    /// Narrows the clip. Under a rotation it is the upright rectangle around `rect`.
    void clip(const Rect& rect);
    /// The radial fill: shows only a slice of whatever is drawn next. It replaces an earlier sector.
    void clipSector(Vec2 center, float startAngle, float sweep);
    /// False when nothing inside `rect` could show.
    bool isVisible(const Rect& rect) const;

    void fillBox(const Rect& rect, const Corners& corners, const Paint& paint);
    /// Borders lie inside the shape's edge.
    void strokeBox(const Rect& rect, const Corners& corners, float width, const Paint& paint);
    void fillEllipse(const Rect& rect, const Paint& paint);
    void strokeEllipse(const Rect& rect, float width, const Paint& paint);
    /// A band of the circle; `radius` is that of its outer edge.
    void strokeArc(Vec2 center, float radius, float width, float startAngle, float sweep, const Paint& paint,
                   bool roundCaps = true);
    /// A glow or a shadow: the box, blurred so that it fades out `blur` beyond its edge. Draw it before the box.
    void drawGlow(const Rect& rect, const Corners& corners, float blur, Color4 color);
    void drawLine(Vec2 from, Vec2 to, float width, Color4 color, bool roundCaps = false);
    /// Any outline that does not cross itself, such as a star.
    void fillPolygon(std::span<const Vec2> points, const Paint& paint);
    void drawImage(const Texture& texture, const Rect& rect, const ImageStyle& style = {});

    /// One line of UTF-8 text from the left end of its baseline, rasterised for the scale at which it shows.
    void drawText(std::string_view text, Vec2 baseline, const TextStyle& style);
    /// A glyph of an icon font, its em square fitted into the middle of `rect`.
    void drawIcon(const Font& font, char32_t icon, const Rect& rect, Color4 color);

private:
    std::unique_ptr<Mesher> mesher_;
};

} // namespace engine
