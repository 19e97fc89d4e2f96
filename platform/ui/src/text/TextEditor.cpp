/*
 * Edits the text of one input: it takes typed text and keys, moves the caret and draws both with
 * scrolling. `open` registers the listeners and starts the blinking, and `close` undoes this.
 * Typing, pasting and deleting all end in `replace`, which moves the caret, stores the text and
 * sends `Changed`. `placeLines` gives hit testing and drawing the same line positions, without the
 * scroll, which each of them applies itself.
 */
#include "text/TextEditor.h"

#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Utf8.h"
#include "engine/View.h"
#include "layout/Axis.h"
#include "ui/TextInput.h"

namespace ui {
namespace {

constexpr float BlinkSeconds = 0.53f;
constexpr float CaretWidth = 4;
constexpr const char* Blink = "blink";

// The one editor that is open, or null. `isOpen` compares with it, so no editor keeps a flag of
// its own.
TextEditor* openEditor = nullptr;

bool continuesCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx. Of the two bytes of "é", C3 and A9, the
    // second is one.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

TextEditor::~TextEditor() {
    // The listeners and the blink timer capture `this`, so they must not outlive the editor.
    close();
}

void TextEditor::closeUnless(const Object* touched) {
    if (openEditor && &openEditor->input_ != touched)
        openEditor->close();
}

bool TextEditor::isOpen() const {
    return openEditor == this;
}

void TextEditor::open() {
    if (isOpen())
        return;
    // The former editor must close before this one activates text input, as its `close` switches
    // that off again.
    closeUnless(nullptr);
    openEditor = this;
    auto* events = engine::EventDispatcher::shared();
    const auto onText = [this](const std::string& typed) {
        insert(typed);
        return true;
    };
    // Key releases, and Back through `handleKey`, are reported as not handled.
    const auto onKey = [this](const engine::KeyEvent& event) { return event.pressed && handleKey(event.key); };
    listeners_ = {events->addTextListener(input_.getNode(), onText), events->addKeyListener(input_.getNode(), onKey)};
    engine::View::shared()->setTextInputActive(true);
    showCaret(true);
}

void TextEditor::close() {
    if (!isOpen())
        return;
    openEditor = nullptr;
    // The exchange empties the list, so a later `open` starts without old identifiers.
    for (const engine::ListenerId listener : std::exchange(listeners_, {}))
        engine::EventDispatcher::shared()->removeListener(listener);
    engine::Scheduler::shared()->unscheduleAll(this);
    engine::View::shared()->setTextInputActive(false);
    input_.getNode()->setNeedsRedraw();
}

void TextEditor::showCaret(bool shown) {
    caretShown_ = shown;
    input_.getNode()->setNeedsRedraw();
    // Each call plans the opposite state, so the caret goes on blinking until `close` unschedules
    // it.
    engine::Scheduler::shared()->scheduleOnce(this, Blink, BlinkSeconds, [this] { showCaret(!caretShown_); });
}

// The offset is taken as it is, so callers must pass a character boundary. In an open editor the
// caret is shown at once, even if it was in the dark half of a blink.
void TextEditor::moveCaret(std::size_t offset) {
    caret_ = offset;
    if (isOpen())
        showCaret(true);
}

std::size_t TextEditor::beforeCaret() const {
    std::size_t offset = caret_;
    // In "aé" with the caret at 3, byte 2 is a continuation and byte 1 is not, so the result is 1.
    // At the start of the text it stays 0.
    while (offset > 0 && continuesCharacter(input_.getText()[--offset])) {
    }
    return offset;
}

std::size_t TextEditor::afterCaret() const {
    std::size_t offset = caret_;
    // At the end of the text the caret's own offset is returned, so Delete replaces an empty
    // range.
    if (offset < input_.getText().size())
        engine::utf8::next(input_.getText(), offset);
    return offset;
}

bool TextEditor::handleKey(engine::Key key) {
    switch (key) {
    case engine::Key::Back: return false;
    // Enter submits a single-line input and leaves its text alone; otherwise it types a line feed.
    case engine::Key::Enter: input_.isSingleLine() ? input_.dispatchEvent(UIEvent::Submit) : insert("\n"); break;
    case engine::Key::Backspace: replace(beforeCaret(), caret_, {}); break;
    case engine::Key::Delete: replace(caret_, afterCaret(), {}); break;
    case engine::Key::Left: moveCaret(beforeCaret()); break;
    case engine::Key::Right: moveCaret(afterCaret()); break;
    case engine::Key::Home: moveCaret(0); break;
    case engine::Key::End: moveCaret(input_.getText().size()); break;
    case engine::Key::Paste: insert(engine::View::shared()->getClipboardText()); break;
    }
    return true;
}

void TextEditor::insert(const std::string& typed) {
    std::u32string characters = engine::utf8::decodeLossy(typed);
    // Tabs, and line feeds in a single-line input, become spaces first, or the next step would
    // erase the tabs and let the line feeds through.
    std::replace_if(
        characters.begin(), characters.end(),
        [this](char32_t c) { return c == '\t' || (c == '\n' && input_.isSingleLine()); }, U' ');
    std::erase_if(characters, [](char32_t c) { return c < ' ' && c != '\n'; });
    // The limit counts characters, not bytes. With a limit of 5 and 3 in use, four typed
    // characters are cut to two; a text already at the limit takes none.
    if (const auto limit = static_cast<std::size_t>(input_.getMaxLength()); limit > 0) {
        const std::size_t used = engine::utf8::decodeLossy(input_.getText()).size();
        characters = characters.substr(0, limit - std::min(limit, used));
    }
    replace(caret_, caret_, engine::utf8::encode(characters));
}

void TextEditor::replace(std::size_t from, std::size_t to, const std::string& text) {
    // Holds the input, and with it this editor, while listeners run.
    const engine::RefPtr<TextInput> input(&input_);
    // The caret moves before the event, so a listener that sets the text itself has the last word
    // on where it stands.
    moveCaret(from + text.size());
    if (input->storeText(std::string(input->getText()).replace(from, to - from, text)))
        input->dispatchEvent(UIEvent::Changed);
}

std::vector<TextEditor::PlacedLine> TextEditor::placeLines(const Typesetter& setter) const {
    const std::string& text = input_.getText();
    engine::Rect box = input_.getContentBox();
    // Wrapping leaves the caret's width free, so that it still fits after a full line.
    const auto lines = input_.isSingleLine() ? std::vector<Typesetter::Line>{{0, text.size()}}
                                             : setter.wrap(text, box.width - CaretWidth);
    // What is too large for the box starts at its corner, however it is aligned, and scrolls from there.
    box.width = std::max(box.width, setter.widthOf(lines.front().in(text)));
    box.height = lines.size() > 1 ? std::max(box.height, setter.heightOf(lines.size())) : box.height;

    std::vector<PlacedLine> placed;
    for (const auto& line : lines)
        placed.push_back({line, setter.cornerOf(line.in(text), placed.size(), lines.size(), box)});
    return placed;
}

void TextEditor::moveCaretTo(engine::Vec2 point) {
    const Typesetter setter(input_.getFormat());
    const std::string_view text = input_.getText();
    const std::vector<PlacedLine> lines = placeLines(setter);
    // The lines are placed without scrolling, so the point is brought into the same coordinates.
    point += scroll_;
    // The search leaves out the last line, which is therefore the result for points below the
    // text.
    const auto line = std::find_if(lines.begin(), lines.end() - 1,
                                   [&](const auto& placed) { return point.y < placed.corner.y + setter.lineHeight(); });
    const auto xOf = [&](std::size_t offset) {
        return line->corner.x + setter.widthOf(Typesetter::Line{line->range.begin, offset}.in(text));
    };
    std::size_t offset = line->range.begin;
    for (std::size_t next = offset; offset < line->range.end; offset = next) {
        engine::utf8::next(text, next);
        // The nearer edge wins: for a character from 10 to 20, a point at 14 puts the caret before
        // it and one at 16 goes on. Past the last character the line's end remains.
        if (point.x < (xOf(offset) + xOf(next)) / 2)
            break;
    }
    moveCaret(offset);
}

void TextEditor::draw(engine::Canvas& canvas) {
    const Typesetter setter(input_.getFormat());
    const std::string_view text = input_.getText();
    const engine::Rect box = input_.getContentBox();
    const std::vector<PlacedLine> lines = placeLines(setter);
    // Going backwards finds the last line that starts at or before the caret. At the place where a
    // long word is split, the caret thus shows on the following line.
    const auto line = std::find_if(lines.rbegin(), lines.rend() - 1,
                                   [this](const auto& placed) { return placed.range.begin <= caret_; });
    const float before = setter.widthOf(Typesetter::Line{line->range.begin, caret_}.in(text));
    const engine::Rect caret{line->corner.x + before, line->corner.y, CaretWidth, setter.lineHeight()};

    // Scrolls no further than needed to show the stretch between `from` and `to`. In a box 100
    // wide with text 150 wide, a caret from 120 to 124 gives `from` 120, `to` 24 and an excess of
    // 54, so a scroll of 0 becomes 24.
    const auto follow = [](float scroll, float from, float to, float excess) {
        return std::clamp(std::max(std::min(scroll, from), to), 0.0f, std::max(0.0f, excess));
    };
    if (!isOpen())
        scroll_ = {};
    else if (input_.isSingleLine())
        scroll_.x = follow(scroll_.x, caret.x - box.x, caret.maxX() - box.maxX(),
                           setter.widthOf(text) + CaretWidth - box.width);
    else
        scroll_.y =
            follow(scroll_.y, caret.y - box.y, caret.maxY() - box.maxY(), setter.heightOf(lines.size()) - box.height);

    const engine::Canvas::Scope scope(canvas);
    // A single line is clipped to the content box at its sides but to the whole input in height,
    // so the vertical padding does not cut its glyphs.
    canvas.clip(input_.isSingleLine() ? engine::Rect{box.x, 0, box.width, input_.getHeight()} : box);
    canvas.transform(engine::Transform::translation(-scroll_));
    for (const PlacedLine& placed : lines)
        setter.draw(canvas, placed.range.in(text), placed.corner, input_.getColor());
    if (isOpen() && caretShown_)
        canvas.fillBox(caret, CaretWidth, input_.getColor());
}

} // namespace ui
