#pragma once

#include "ui/Object.h"

/// One step of a first-open guide.
struct VLGuideStep : engine::Ref {
    void show() const {
        if (callback)
            callback();
    }

    /// What the step points at; may be null.
    engine::RefPtr<ui::Object> target;
    /// Runs when the step is shown, and whenever it is acted on. May be empty.
    std::function<void()> callback;
    bool advancesOnBackgroundTap = false;
};

struct VLGuideMessageStep : VLGuideStep {
    std::string message;
};

/// A hand that travels to an object. The callback also runs when it arrives.
struct VLGuideAnimationStep : VLGuideStep {
    /// Runs the callback once more, `delay` seconds after the step is shown.
    bool invokesAfterDelay = false;
    /// (0, 0) leaves the hand where it is.
    engine::Vec2 startPosition;
    engine::RefPtr<ui::Object> handTarget;
    float duration = 0;
    float delay = 0;
};
