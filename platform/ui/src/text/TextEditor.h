#pragma once

#include "engine/EventDispatcher.h"
#include "text/Typesetter.h"

namespace ui {

class TextInput;

/// The caret and the keyboard of one input. At most one editor is open at a time.
class TextEditor {
public:
    explicit TextEditor(TextInput& input) : input_(input) {}
    ~TextEditor();

    /// Closes the open editor, unless it is that of `touched`.
    static void closeUnless(const Object* touched);

    void open();
    void close();
    bool isOpen() const;

    void moveCaret(std::size_t offset);
    /// Moves the caret next to a point in the input's coordinates.
    void moveCaretTo(engine::Vec2 point);
    /// Draws the text, scrolled so that the caret is in view.
    void draw(engine::Canvas& canvas);

private:
    struct PlacedLine {
        Typesetter::Line range;
        engine::Vec2 corner;
    };

    std::vector<PlacedLine> placeLines(const Typesetter& setter) const;
    bool handleKey(engine::Key key);
    void insert(const std::string& typed);
    void replace(std::size_t from, std::size_t to, const std::string& text);
    std::size_t beforeCaret() const;
    std::size_t afterCaret() const;
    void showCaret(bool shown);

    TextInput& input_;
    std::vector<engine::ListenerId> listeners_;
    /// In bytes, on a character boundary.
    std::size_t caret_ = 0;
    engine::Vec2 scroll_;
    bool caretShown_ = false;
};

} // namespace ui
