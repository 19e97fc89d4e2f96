#pragma once

#include "Misc/VLEventBus.h"
#include "Misc/VLUserData.h"

/// Tells the user that their progress could not be saved: over the running scene, or, while none can hold a message
/// (no scene runs yet, or a splash that gives way by itself), over the next one that enters. Engine thread only.
class VLUnsavedDataAlert {
public:
    static VLUnsavedDataAlert* shared();

    /// Starts listening for `velmolib::Event::UserDataNotSaved`.
    void initialize();

private:
    void showWhenPossible();
    /// The localization key of the text that says why.
    const char* getReasonKey() const;

    VLEventTokens tokens_;
    bool due_ = false;
    velmolib::Event::UserDataNotSaved failure_;
};
