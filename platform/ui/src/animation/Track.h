#pragma once

#include "package/Property.h"
#include "ui/Ease.h"
#include "ui/Object.h"

#include <optional>

namespace ui {

/// How one property changes over time.
struct Keyframes {
    struct Key {
        float time;
        Value value;
        /// Of the way to this key.
        Ease ease;
    };

    const Property* property;
    /// At least one, by rising time.
    std::vector<Key> keys = {};
    std::optional<Value> stopValue = {};
};

/// Keyframes at work on an object.
struct Track {
    std::shared_ptr<const Keyframes> frames;
    /// Null for the transition's own component, which must not hold itself.
    engine::RefPtr<Object> target;
    /// Another transition has taken the property over.
    bool muted = false;
};

} // namespace ui
