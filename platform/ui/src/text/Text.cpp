/*
 * Holds a string and its format, and draws them through a `TextBlock` that is kept between frames.
 * Every change of either goes through `contentChanged`, which drops the block and asks for a new
 * layout. `draw` builds the block again when it is next needed.
 */
#include "ui/Text.h"

#include "layout/Placement.h"
#include "text/TextBlock.h"

namespace ui {

Text::Text() {
    Placement::of(*this).setUsualSizing(Sizing::Natural, Sizing::Natural);
    Placement::of(*this).yields = true;
}

Text::~Text() = default;

void Text::setText(const std::string& text) {
    // A listener may release the last other reference to this text during the event.
    const engine::RefPtr<Text> alive(this);
    if (storeText(text))
        dispatchEvent(UIEvent::Changed);
}

// Stores without an event, so callers decide whether `Changed` is sent. The result is false if
// nothing changed.
bool Text::storeText(const std::string& text) {
    if (text == text_)
        return false;
    text_ = text;
    contentChanged();
    return true;
}

void Text::setFormat(const TextFormat& format) {
    if (format == format_)
        return;
    format_ = format;
    contentChanged();
}

void Text::setFontSize(float size) {
    TextFormat format = format_;
    format.size = size;
    setFormat(format);
}

void Text::setSingleLine(bool singleLine) {
    TextFormat format = format_;
    // Zero means that the format sets no limit on lines.
    format.maxLines = singleLine ? 1 : 0;
    setFormat(format);
}

void Text::contentChanged() {
    block_.reset();
    requestRedraw();
    requestLayout();
}

engine::Size Text::measure(engine::Size limit) {
    // The height is left open so that the text is broken by the width alone and reports its full
    // height.
    const TextBlock block(text_, format_, {limit.width - total(getPadding(), X), Open});
    return {block.getWidth() + total(getPadding(), X),
            Typesetter(format_).heightOf(block.getLineCount()) + total(getPadding(), Y)};
}

void Text::draw(engine::Canvas& canvas) {
    Object::draw(canvas);
    if (text_.empty())
        return;
    const engine::Rect box = getContentBox();
    // Lines depend on the box as well as on the text, so a resized box also needs a new block.
    if (!block_ || block_->getBox() != box.size())
        block_ = std::make_unique<TextBlock>(text_, format_, box.size());
    block_->draw(canvas, box.origin(), getColor());
}

} // namespace ui
