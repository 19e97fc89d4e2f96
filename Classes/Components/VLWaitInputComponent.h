#pragma once

#include "Fairy/VLFairyComponent.h"

#include <functional>

/// An overlay that waits for one tap, runs its callback and takes itself off the screen.
class VLWaitInputComponent : public VLFairyComponent {
public:
    /// Set by whoever creates the overlay; may be empty.
    std::function<void()> onInput;

protected:
    void onConstruct() override;
};
