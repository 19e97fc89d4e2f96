#pragma once

#include "engine/Canvas.h"
#include "render/DrawList.h"

#include <optional>

namespace engine {

/// Puts triangles into a draw list, transformed, tinted and clipped. Clipping cuts the triangles themselves, so it
/// never costs a draw call.
class Mesher {
public:
    /// A slice of the plane, between two rays from one point. In pixels.
    struct Sector {
        Vec2 center;
        float startAngle;
        float sweep;
    };

    struct State {
        Transform transform;
        Color4F tint{1, 1, 1, 1};
        /// In pixels.
        Rect clip;
        std::optional<Sector> sector;
    };

    Mesher(DrawList& list, Size pixels);
    /// Completes the list.
    ~Mesher();

    State& state() { return states_.back(); }
    void save() { states_.push_back(states_.back()); }
    void restore() { states_.pop_back(); }
    /// Pixels to a local unit.
    float scale() { return std::sqrt(std::abs(state().transform.determinant())); }

    /// Starts a shape that stays within a pixel of `bounds`. False when none of it could show. With no `texture` it
    /// samples the glyph atlas.
    bool begin(const Rect& bounds, const std::shared_ptr<const Bitmap>& texture = nullptr);
    /// `color` is premultiplied.
    Vertex vertex(Vec2 local, Vec2 source, const Color4F& color);
    void triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// Fills the band between two closed rings of equally many vertices.
    void band(const std::vector<Vertex>& inner, const std::vector<Vertex>& outer);

private:
    using Polygon = std::vector<Vertex>;

    void addClipped(Polygon polygon);
    /// Adds the part on the `inward` side of the line through `point`, fading out across that line.
    void addWithSoftEdge(Polygon polygon, Vec2 point, Vec2 inward);
    void addFan(const Polygon& polygon);
    void closeBatch();

    DrawList& list_;
    std::vector<State> states_;
    /// Whether the current shape may cross the clip.
    bool clipped_ = false;
};

/// The unit vector at `degrees` clockwise from twelve o'clock.
inline Vec2 clockDirection(float degrees) {
    return {std::sin(toRadians(degrees)), -std::cos(toRadians(degrees))};
}

} // namespace engine
