#pragma once

#include "engine/Geometry.h"

#include <map>

/// Turns keys into fingers, because a mouse is one finger and the lessons need several.
///
/// The key positions 1 2 3 / Q W E / A S D / Z X C touch the twelve pads on show, and Tab touches the page
/// switch. Each is a real touch, held while its key is down. Keys are idle while the user types and while
/// the play screen is not in front. Engine thread only.
class KeyFingers {
public:
    /// Takes a physical key by its USB scancode, as `engine::Window::KeyHook` gives it.
    void onKey(int scancode, bool down);

private:
    void press(int scancode);
    void lift(int scancode);

    /// Where each held key's finger is, in frame pixels.
    std::map<int, engine::Vec2> held_;
};
