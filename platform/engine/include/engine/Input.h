#pragma once

#include "engine/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One step of one finger. Each `Began` is followed by exactly one `Ended` or `Cancelled` with the same id.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In design units.
    Vec2 position;
};

struct WheelEvent {
    /// Where the pointer is, in design units.
    Vec2 position;
    /// In notches; positive scrolls towards the right or the bottom end of the content.
    Vec2 delta;
};

/// The back key and the keys that edit a text.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Paste };

/// A held editing key repeats its press.
struct KeyEvent {
    Key key = Key::Back;
    bool pressed = false;
};

} // namespace engine
