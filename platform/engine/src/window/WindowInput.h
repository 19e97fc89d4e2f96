#pragma once

#include "engine/Input.h"
#include "engine/Window.h"

#include <SDL.h>

namespace engine {

class GlWindow;

/// Where the view's frame shows in an area of `size`: as large as fits, in the middle, on whole units.
Rect fitFrameInto(Size size);

/// Turns the window's pointer and keyboard events into the view's input.
class WindowInput {
public:
    explicit WindowInput(const GlWindow& window) : window_(window) {}

    void setKeyHook(Window::KeyHook hook) { keyHook_ = std::move(hook); }
    void handle(const SDL_Event& event);

private:
    Vec2 toFrame(Vec2 windowPosition) const;
    void handleMouse(TouchPhase phase, int x, int y);
    void handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger);
    void handleKey(const SDL_KeyboardEvent& key);

    const GlWindow& window_;
    Window::KeyHook keyHook_;
    Vec2 pointer_;
};

} // namespace engine
