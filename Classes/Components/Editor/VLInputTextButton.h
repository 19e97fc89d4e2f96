/*
 * Declares a button that wraps a text input, its label and its counter.
 */
#pragma once

#include "ui/Button.h"

#include <functional>

namespace ui {
class TextInput;
}

/// A labelled text input that counts its characters.
class VLInputTextButton : public ui::Button {
public:
    const std::string& getInputText() const;
    /// Does not run the change handler.
    void setInputText(const std::string& text);
    void setLabel(const std::string& text) { label_->setText(text); }
    // Text that is already longer is cut at once.
    void setMaxCharacters(int count);
    void setInputChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }
    // Cuts the text to the limit as well, so it can change the input and not just the counter.
    void updateCharacterCount();

protected:
    void onConstruct() override;

private:
    ui::TextInput* input_ = nullptr;
    ui::Object* label_ = nullptr;
    ui::Object* counter_ = nullptr;
    int maxCharacters_ = 20;
    std::function<void()> onChange_;
};
