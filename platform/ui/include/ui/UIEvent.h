#pragma once

namespace ui {

/// What objects and controllers announce. The touch events are per finger; a hovering mouse fires none.
enum class UIEvent {
    Enter = 0,
    Exit = 1,
    /// A controller's page or a text changed, or the user moved a slider or toggled a button.
    Changed = 2,
    /// Return was pressed in a single-line input.
    Submit = 3,
    /// Bubbles.
    TouchBegin = 10,
    /// Goes only to the objects that captured the touch.
    TouchMove = 11,
    /// Bubbles from the object on which the touch began, wherever the finger is lifted.
    TouchEnd = 12,
    /// Bubbles. Follows `TouchEnd` unless the finger was dragged away or scrolled something.
    Click = 13,
    /// A finger landed on the object or slid onto it. Does not bubble: every ancestor gets its own.
    RollOver = 14,
    /// That finger left the object or was lifted. Each `RollOver` is followed by exactly one.
    RollOut = 15,
    PositionChanged = 20,
    SizeChanged = 21,
    Scroll = 40,
    ScrollEnd = 41,
    /// A row of a list was clicked; see `EventContext::getItem`.
    ItemClick = 50,
};

} // namespace ui
