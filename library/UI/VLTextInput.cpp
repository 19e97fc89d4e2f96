/*
 * Turns the submit and change events of a text field into calls of its two listener lists, closing
 * the keyboard on a return.
 */
#include "UI/VLTextInput.h"

VLTextInput* VLTextInput::create() {
    return engine::create<VLTextInput>();
}

VLTextInput::VLTextInput() {
    // A single-line input submits where any other types a line feed.
    addEventListener(ui::UIEvent::Submit, [this](ui::EventContext&) {
        closeKeyboard();
        if (handlesReturn_)
            onReturnClicked_.invoke();
    });
    addEventListener(ui::UIEvent::Changed, [this](ui::EventContext&) {
        // Keeps the input alive to the end of the handler, since a listener may drop the last
        // other reference.
        const engine::RefPtr<VLTextInput> self(this);
        if (handlesReturn_)
            onReturn();
        onChanged_.invoke(std::string(getText()));
    });
}

void VLTextInput::onReturn() {
    std::string text = getText();
    const std::size_t lineFeed = text.find('\n');
    if (lineFeed == std::string::npos)
        return;
    setText(text.erase(lineFeed, 1));
    closeKeyboard();
    onReturnClicked_.invoke();
}
