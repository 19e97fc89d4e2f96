/*
 * Keeps the text, its limit and the counter in step. Typing arrives through the Changed event,
 * which updates the count before it runs the owner's handler; setInputText and setMaxCharacters
 * update the count directly.
 */
#include "Components/Editor/VLInputTextButton.h"

#include "Fairy/VLFairyUtils.h"
#include "engine/Utf8.h"
#include "ui/TextInput.h"
#include "ui/Transition.h"

void VLInputTextButton::onConstruct() {
    ui::Button::onConstruct();
    input_ = VLFairyUtils::findChild<ui::TextInput>(this, "n19");
    label_ = VLFairyUtils::findChild(this, "n18");
    counter_ = VLFairyUtils::findChild(this, "n21");
    input_->addEventListener(ui::UIEvent::Changed, [this](ui::EventContext&) {
        updateCharacterCount();
        if (onChange_)
            onChange_();
    });
    updateCharacterCount();
}

const std::string& VLInputTextButton::getInputText() const {
    return input_->getText();
}

void VLInputTextButton::setInputText(const std::string& text) {
    input_->setText(text);
    if (ui::Transition* textIn = getTransition("animTextIn"))
        textIn->play();
    updateCharacterCount();
}

void VLInputTextButton::setMaxCharacters(int count) {
    maxCharacters_ = count;
    input_->setMaxLength(count);
    updateCharacterCount();
}

void VLInputTextButton::updateCharacterCount() {
    // Counts code points and not bytes, so "é" is one character although UTF-8 stores it in two
    // bytes, and a cut cannot split it. With a limit of 12, a text of 15 keeps its first 12 and
    // the counter shows "12/12".
    std::u32string characters = engine::utf8::decodeLossy(input_->getText());
    if (std::ssize(characters) > maxCharacters_) {
        characters.resize(maxCharacters_);
        input_->setText(engine::utf8::encode(characters));
    }
    counter_->setText(std::to_string(characters.size()) + "/" + std::to_string(maxCharacters_));
}
