/*
 * Converts colours to and from decimal triples and hex digits. Parsing checks only the number of
 * parts or digits and leaves each component to `strtol`.
 */
#include "Misc/VLColor.h"

#include "Misc/VLString.h"

#include <cstdlib>

namespace {

// Text without leading digits gives 0, and only the low eight bits are kept, so 300 becomes 44.
std::uint8_t component(const std::string& digits, int base) {
    return static_cast<std::uint8_t>(std::strtol(digits.c_str(), nullptr, base));
}

} // namespace

engine::Color3 VLColor::parse3B(const std::string& text) {
    const auto parts = VLString::split(text, ';');
    if (parts.size() != 3)
        return {};
    return {component(parts[0], 10), component(parts[1], 10), component(parts[2], 10)};
}

std::string VLColor::toString(engine::Color3 color) {
    return std::to_string(color.r) + ';' + std::to_string(color.g) + ';' + std::to_string(color.b);
}

engine::Color3 VLColor::parse3BFromStrHex(std::string text) {
    std::erase(text, '#');
    // Checked after the "#" is gone, so the `substr` calls below stay in range.
    if (text.size() < 6)
        return {};
    return {component(text.substr(0, 2), 16), component(text.substr(2, 2), 16), component(text.substr(4, 2), 16)};
}

std::string VLColor::colorComponentToHex(std::uint8_t component) {
    static constexpr char Digits[] = "0123456789abcdef";
    // The high digit comes first: 171 is 10 * 16 + 11 and gives "ab".
    return {Digits[component / 16], Digits[component % 16]};
}

std::string VLColor::toHex(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return '#' + colorComponentToHex(r) + colorComponentToHex(g) + colorComponentToHex(b);
}

std::string VLColor::toHex(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return toHex(r, g, b) + colorComponentToHex(a);
}
