#pragma once

#include "ui/Text.h"

#include <string_view>

namespace engine {
class Font;
}

namespace ui {

/// A font at one size, with the measures that lines are set by.
class Typesetter {
public:
    /// A stretch of a text, in bytes, without the line feed or the space at which it was broken.
    struct Line {
        std::size_t begin;
        std::size_t end;
        /// A word was too long for the width, and goes on in the next line.
        bool splitsWord = false;

        std::string_view in(std::string_view text) const { return text.substr(begin, end - begin); }
    };

    explicit Typesetter(const TextFormat& format, float scale = 1);

    float widthOf(std::string_view text) const;
    float lineHeight() const;
    float heightOf(std::size_t lines) const;
    /// Always at least one line.
    std::vector<Line> wrap(std::string_view text, float width) const;
    /// As much of the line as fits together with an ellipsis.
    std::string abridge(std::string_view line, float width) const;
    /// The top left corner of one of `count` lines that are aligned in the box.
    engine::Vec2 cornerOf(std::string_view line, std::size_t index, std::size_t count, const engine::Rect& box) const;
    void draw(engine::Canvas& canvas, std::string_view line, engine::Vec2 corner, engine::Color4 color) const;

private:
    const engine::Font* font_;
    float size_;
    float letterSpacing_;
    float lineSpacing_;
    Align align_;
    Align verticalAlign_;
};

} // namespace ui
