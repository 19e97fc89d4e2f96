#pragma once

#include "ui/Text.h"

namespace ui {

class TextEditor;

/// Text that the user edits. Sends `Changed` for the user's edits only. Return sends `Submit` in a single-line input,
/// which is the default, and types a line feed in any other. A tap opens the keyboard, as does dispatching `TouchEnd`.
class TextInput : public Text {
public:
    TextInput();
    ~TextInput() override;

    /// Cut to the length limit. Puts the caret at the end when the text is a new one.
    void setText(const std::string& text) override;
    /// Shown while the text is empty.
    const std::string& getPrompt() const { return prompt_; }
    void setPrompt(const std::string& prompt);
    void setPromptColor(engine::Color4 color);
    /// In characters; 0 for no limit.
    int getMaxLength() const { return maxLength_; }
    void setMaxLength(int characters);

    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const;

protected:
    void onExit() override;
    void handleEvent(EventContext& context) override;
    void draw(engine::Canvas& canvas) override;
    engine::Size measure(engine::Size limit) override;

private:
    friend class TextEditor;

    std::string prompt_;
    engine::Color4 promptColor_{255, 255, 255, 110};
    int maxLength_ = 0;
    std::unique_ptr<TextEditor> editor_;
};

} // namespace ui
