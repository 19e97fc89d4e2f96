/*
 * Holds colours as bytes or as floats and converts between them. Color3 widens to Color4, and
 * Color4 to Color4F, implicitly; going back takes an explicit rgb() or toBytes(), since that drops
 * alpha or precision.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color3 {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr bool operator==(const Color3&) const = default;
};

/// Not premultiplied. The default is opaque black.
struct Color4 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color4() = default;
    constexpr Color4(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color4(Color3 color, std::uint8_t alpha = 255) : Color4(color.r, color.g, color.b, alpha) {}

    constexpr bool operator==(const Color4&) const = default;
    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr Color4 withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

/// Components from 0 to 1.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color4F(Color4 color) : Color4F(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f) {}

    constexpr bool operator==(const Color4F&) const = default;
    constexpr Color4 toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

private:
    // Clamps to 0 to 1 first, as casting an out-of-range float to a byte is undefined. Adding 0.5
    // makes the truncating cast round to nearest: 0.5 gives 127.5, then 128. With this argument
    // order std::max turns NaN into 0.
    static constexpr std::uint8_t toByte(float value) {
        return static_cast<std::uint8_t>(std::min(1.0f, std::max(0.0f, value)) * 255 + 0.5f);
    }
};

inline constexpr Color4 White{255, 255, 255};
inline constexpr Color4 Black{0, 0, 0};
inline constexpr Color4 Transparent{0, 0, 0, 0};

} // namespace engine
