#pragma once

#include "text/Typesetter.h"

namespace ui {

/// A text broken into lines and made to fit a box.
class TextBlock {
public:
    /// Either side of `box` may be `Open`.
    TextBlock(std::string text, const TextFormat& format, engine::Size box);

    engine::Size getBox() const { return box_; }
    std::size_t getLineCount() const { return lines_.size(); }
    float getWidth() const;
    void draw(engine::Canvas& canvas, engine::Vec2 origin, engine::Color4 color) const;

private:
    std::size_t mostLines(const TextFormat& format) const;

    engine::Size box_;
    Typesetter setter_;
    std::vector<std::string> lines_;
};

} // namespace ui
