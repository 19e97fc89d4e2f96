/*
 * Makes a text editable by joining it to a `TextEditor`, which owns the caret and draws the text.
 * Clicks place the caret and open the keyboard, and leaving through `onExit` closes it. The text
 * itself stays in `Text`, and both typing and `setText` store it with `storeText`.
 */
#include "ui/TextInput.h"

#include "engine/Utf8.h"
#include "layout/Axis.h"
#include "text/TextBlock.h"
#include "text/TextEditor.h"

namespace ui {

TextInput::TextInput() : editor_(std::make_unique<TextEditor>(*this)) {
    setOpaque(true);
    setSingleLine(true);
}

TextInput::~TextInput() = default;

void TextInput::setText(const std::string& text) {
    const std::size_t limit = maxLength_ > 0 ? static_cast<std::size_t>(maxLength_) : std::u32string::npos;
    // Cutting the decoded characters keeps a multi-byte character whole. The comparison below uses
    // the cut text, so setting an overlong string twice changes nothing the second time.
    const std::string kept = engine::utf8::encode(engine::utf8::decodeLossy(text).substr(0, limit));
    if (kept == getText())
        return;
    // The old caret might lie beyond the new text, so it goes to the new end. No `Changed` is sent
    // on this path.
    editor_->moveCaret(kept.size());
    storeText(kept);
}

void TextInput::setPrompt(const std::string& prompt) {
    if (std::exchange(prompt_, prompt) != prompt)
        requestRedraw();
}

void TextInput::setPromptColor(engine::Color4 color) {
    if (std::exchange(promptColor_, color) != color)
        requestRedraw();
}

void TextInput::setMaxLength(int characters) {
    maxLength_ = std::max(0, characters);
    // Setting the present text again cuts it to the new limit.
    setText(getText());
}

void TextInput::openKeyboard() {
    editor_->open();
}

void TextInput::closeKeyboard() {
    editor_->close();
}

bool TextInput::isEditing() const {
    return editor_->isOpen();
}

void TextInput::onExit() {
    closeKeyboard();
    Text::onExit();
}

void TextInput::handleEvent(EventContext& context) {
    Text::handleEvent(context);
    // Only a touch has a position to place the caret by; other clicks open the keyboard with the
    // caret where it was.
    if (context.getType() == UIEvent::Click && context.isTouch())
        editor_->moveCaretTo(globalToLocal(context.getPosition()));
    if (context.getType() == UIEvent::Click || (context.getType() == UIEvent::TouchEnd && !context.isTouch()))
        openKeyboard();
}

engine::Size TextInput::measure(engine::Size limit) {
    const Typesetter setter(getFormat());
    const std::size_t lines = isSingleLine() ? 1 : setter.wrap(getText(), limit.width - total(getPadding(), X)).size();
    // An empty input takes its width from the prompt, so the prompt has room.
    return {setter.widthOf(getText().empty() ? prompt_ : getText()) + total(getPadding(), X),
            setter.heightOf(lines) + total(getPadding(), Y)};
}

void TextInput::draw(engine::Canvas& canvas) {
    // `Text::draw` is passed over because the editor draws the text, scrolled, and would otherwise
    // be doubled.
    Object::draw(canvas);
    const engine::Rect box = getContentBox();
    if (getText().empty())
        TextBlock(prompt_, getFormat(), box.size()).draw(canvas, box.origin(), promptColor_);
    editor_->draw(canvas);
}

} // namespace ui
