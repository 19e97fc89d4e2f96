#pragma once

#include <algorithm>
#include <cmath>

// The origin is top left and y grows downwards everywhere. Angles are in degrees, clockwise.
namespace engine {

inline constexpr float Pi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * Pi / 180;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    float length() const { return std::sqrt(dot(*this)); }
    float distance(Vec2 other) const { return (*this - other).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float widthValue, float heightValue) : width(widthValue), height(heightValue) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float left, float top, float widthValue, float heightValue)
        : x(left), y(top), width(widthValue), height(heightValue) {}
    constexpr Rect(Vec2 origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return x; }
    constexpr float minY() const { return y; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return size().isEmpty(); }

    /// The left and top edges belong to the rectangle, the right and bottom ones to its neighbours.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x < maxX() && point.y >= y && point.y < maxY();
    }
    /// Larger by `margin` on every side; smaller when it is negative.
    constexpr Rect expanded(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    /// Empty when the two do not overlap.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        return {left, top, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
                std::max(0.0f, std::min(maxY(), other.maxY()) - top)};
    }
    constexpr bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Transform rotation(float degrees) {
        const float sine = std::sin(toRadians(degrees));
        const float cosine = std::cos(toRadians(degrees));
        return {cosine, sine, -sine, cosine, 0, 0};
    }

    /// The map that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 offset = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                offset.x,
                offset.y};
    }
    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle that encloses the mapped one.
    constexpr Rect bounds(const Rect& rect) const {
        const Vec2 middle = apply(rect.center());
        const float width = std::max(a, -a) * rect.width + std::max(c, -c) * rect.height;
        const float height = std::max(b, -b) * rect.width + std::max(d, -d) * rect.height;
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }
    constexpr float determinant() const { return a * d - b * c; }
    /// A map that collapses the plane has no inverse; the result then sends everything to the origin.
    constexpr Transform inverse() const {
        const float k = determinant() == 0 ? 0 : 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
};

} // namespace engine
