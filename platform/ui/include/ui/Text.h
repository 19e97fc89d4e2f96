#pragma once

#include "ui/Object.h"

namespace ui {

class TextBlock;

struct TextFormat {
    /// What a text does that is too long for its box.
    enum class Overflow { Shrink, Ellipsis };

    /// A name known to `Config`, or the path of a font asset.
    std::string font = "regular";
    float size = 40;
    float letterSpacing = 0;
    /// A factor on the font's own line height.
    float lineSpacing = 1;
    Align align = Align::Start;
    Align verticalAlign = Align::Center;
    /// 0 for any number.
    int maxLines = 0;
    Overflow overflow = Overflow::Shrink;
    bool uppercase = false;

    bool operator==(const TextFormat&) const = default;
};

/// UTF-8 text. It is as large as its content where the package gives it no size. Sends `Changed` for a new text.
class Text : public Object {
public:
    Text();
    ~Text() override;

    const std::string& getText() const override { return text_; }
    void setText(const std::string& text) override;

    const TextFormat& getFormat() const { return format_; }
    void setFormat(const TextFormat& format);
    float getFontSize() const { return format_.size; }
    void setFontSize(float size);
    bool isSingleLine() const { return format_.maxLines == 1; }
    void setSingleLine(bool singleLine);

protected:
    void draw(engine::Canvas& canvas) override;
    engine::Size measure(engine::Size limit) override;

    /// Replaces the text without sending `Changed`; false when it is the same.
    bool storeText(const std::string& text);

private:
    void contentChanged();

    std::string text_;
    TextFormat format_;
    std::unique_ptr<TextBlock> block_;
};

} // namespace ui
