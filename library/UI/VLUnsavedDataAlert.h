#pragma once

#include "Misc/VLEventBus.h"
#include "Misc/VLUserData.h"

#include <string>
#include <vector>

/// Tells the user that their progress could not be read, or could not be saved: over the running scene, or, while none
/// can hold a message (no scene runs yet, or a splash that gives way by itself), over the next one that enters. Engine
/// thread only.
class VLUnsavedDataAlert {
public:
    static VLUnsavedDataAlert* shared();

    /// Starts listening for `velmolib::Event::UserDataNotRead` and `velmolib::Event::UserDataNotSaved`.
    void initialize();

private:
    void showWhenPossible();
    /// The localization key of the text that says why `failure` happened.
    static const char* getReasonKey(const velmolib::Event::UserDataNotSaved& failure);

    VLEventTokens tokens_;
    struct Message {
        /// Localized when shown, since the user data is read before the texts are.
        std::string key;
        std::vector<std::string> arguments;
    };

    std::vector<Message> due_;
    /// The user knows that nothing is saved over the progress that could not be read.
    bool toldNothingIsSaved_ = false;
};
