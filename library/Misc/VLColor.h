#pragma once

#include "engine/Color.h"

#include <string>

using VLColor32 = engine::Color4;

/// Colours as the texts that files and platform calls use. A text that is no colour reads as black.
class VLColor {
public:
    /// From "red;green;blue" in decimal.
    static engine::Color3 parse3B(const std::string& text);
    static std::string toString(engine::Color3 color);

    /// From "#rrggbb"; the "#" is optional and anything after the sixth digit is ignored.
    static engine::Color3 parse3BFromStrHex(std::string text);
    static std::string colorComponentToHex(std::uint8_t component);
    static std::string toHex(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    static std::string toHex(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
};
