#pragma once

#include "layout/Expression.h"
#include "ui/Ease.h"

#include <array>

namespace ui {

/// An attribute's value, parsed. Each property uses the members that it needs.
struct Value {
    std::array<float, 4> numbers = {};
    engine::Paint paint = {};
    Expression rule = {};
    std::string text = {};

    float number() const { return numbers[0]; }
    bool flag() const { return numbers[0] != 0; }
    engine::Vec2 pair() const { return {numbers[0], numbers[1]}; }
    engine::Color4 color() const { return paint.from; }
    template <typename Enum>
    Enum choice() const {
        return static_cast<Enum>(static_cast<int>(numbers[0]));
    }
};

/// `from` at 0 and `to` at 1.
Value blend(const Value& from, const Value& to, float progress);

/// Each throws `std::invalid_argument` saying what is wrong.
namespace parse {

/// The trimmed, non-empty pieces between the separators.
std::vector<std::string> split(std::string_view text, char separator = ' ');
std::string_view trim(std::string_view text);
float number(std::string_view text);
/// The index of `text` among the space-separated `names`.
int choice(std::string_view text, std::string_view names);
/// One, two or four words as top, right, bottom and left.
std::array<std::string, 4> sides(std::string_view text);
std::vector<engine::Vec2> points(std::string_view text);
engine::Color4 hexColor(std::string_view text);
engine::Color4 color(std::string_view text);
engine::Paint paint(std::string_view text);
Ease ease(std::string_view text);

} // namespace parse
} // namespace ui
