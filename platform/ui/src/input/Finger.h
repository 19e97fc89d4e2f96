#pragma once

#include "ui/Container.h"

namespace ui {

/// One finger, from its landing to its lifting.
struct Finger {
    /// Innermost first.
    using Chain = std::vector<engine::RefPtr<Object>>;

    int id = 0;
    engine::Vec2 start;
    engine::Vec2 position;
    /// What it landed on, and everything around that.
    Chain landedOn;
    /// The objects that have had its `RollOver` and await its `RollOut`.
    Chain over;
    Chain captors;
    /// The object that shows its press.
    engine::RefPtr<Object> pressed;
    /// The container that it has stopped from gliding, or is dragging.
    engine::RefPtr<Container> held;
    bool scrolling = false;
    bool mayClick = true;
    bool lifted = false;
};

} // namespace ui
