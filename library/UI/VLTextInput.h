#pragma once

#include "Misc/VLEvent.h"
#include "ui/TextInput.h"

#include <string>

/// The class of every text input, once it is installed as the UI layer's text-input extension.
class VLTextInput : public ui::TextInput {
public:
    /// Autoreleased.
    static VLTextInput* create();

    VLTextInput();

    /// Called with the text after every change that the user makes.
    VLEvent<const std::string&>& getOnChangedListeners() { return onChanged_; }
    VLEvent<>& getOnReturnClickedListeners() { return onReturnClicked_; }

    /// While active, a typed line feed is taken out again, closes the keyboard and calls the return listeners.
    void activeKeyboardReturn() { handlesReturn_ = true; }
    void deactiveKeyboardReturn() { handlesReturn_ = false; }

private:
    void onReturn();

    VLEvent<const std::string&> onChanged_;
    VLEvent<> onReturnClicked_;
    bool handlesReturn_ = false;
};
