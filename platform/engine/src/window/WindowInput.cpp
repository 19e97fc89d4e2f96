/*
 * Translates SDL events into touches, wheel turns, keys and text for the shared view. Positions go
 * through `toFrame`, which undoes the placement computed by `fitFrameInto`, so that a touch lands
 * on what is drawn under it.
 */
#include "window/WindowInput.h"

#include "engine/View.h"
#include "window/GlWindow.h"

#include <optional>

namespace engine {

namespace {

// V pastes only with Ctrl held, and Insert only with Shift. Typed characters do not come this way
// but as text events.
std::optional<Key> toKey(const SDL_Keysym& symbol) {
    switch (symbol.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_v: return symbol.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
    case SDLK_INSERT: return symbol.mod & KMOD_SHIFT ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

// A 450 by 800 frame in a 500 by 500 area is scaled by min(1.11, 0.625) to 281.25 by 500, rounded
// to 281 by 500, with its origin at (109, 0).
Rect fitFrameInto(Size size) {
    const Size frame = View::shared()->getFrameSize();
    const Size exact = frame * std::min(size.width / frame.width, size.height / frame.height);
    // At least one unit a side, so that `toFrame` does not divide by zero.
    const Size fitted{std::max(1.0f, std::round(exact.width)), std::max(1.0f, std::round(exact.height))};
    return {{std::floor((size.width - fitted.width) / 2), std::floor((size.height - fitted.height) / 2)}, fitted};
}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            handleMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                        event.button.y);
        break;
    // The view drops the moves of a finger that is not down, so a hovering mouse is no touch.
    case SDL_MOUSEMOTION: handleMouse(TouchPhase::Moved, event.motion.x, event.motion.y); break;
    case SDL_MOUSEWHEEL: View::shared()->handleWheel(pointer_, {event.wheel.preciseX, -event.wheel.preciseY}); break;
    case SDL_FINGERDOWN: handleFinger(TouchPhase::Began, event.tfinger); break;
    case SDL_FINGERMOTION: handleFinger(TouchPhase::Moved, event.tfinger); break;
    case SDL_FINGERUP: handleFinger(TouchPhase::Ended, event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT: View::shared()->handleText(event.text.text); break;
    default: break;
    }
}

// With the frame 281 wide at 109, x = 390 becomes (390 - 109) * 450 / 281 = 450, its right edge.
// Positions over the margins are not clamped and fall outside the frame.
Vec2 WindowInput::toFrame(Vec2 windowPosition) const {
    const Rect area = fitFrameInto(window_.getSize());
    return (windowPosition - area.origin()) * (View::shared()->getFrameSize().width / area.width);
}

void WindowInput::handleMouse(TouchPhase phase, int x, int y) {
    pointer_ = toFrame({static_cast<float>(x), static_cast<float>(y)});
    View::shared()->handleTouch(phase, Window::MouseTouchId, pointer_);
}

void WindowInput::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    // Finger ids count down from below the mouse's: 0 gives `MouseTouchId - 1`, 5 gives
    // `MouseTouchId - 6`. The mask makes SDL's 64-bit id fit an int.
    const int id = Window::MouseTouchId - 1 - static_cast<int>(finger.fingerId & 0xFFFFFF);
    const Size size = window_.getSize();
    View::shared()->handleTouch(phase, id, toFrame({finger.x * size.width, finger.y * size.height}));
}

void WindowInput::handleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.state == SDL_PRESSED;
    if (keyHook_ && !key.repeat)
        keyHook_(key.keysym.scancode, down);
    // A held Backspace or arrow repeats, but a held Escape is a single Back.
    if (const auto known = toKey(key.keysym); known && !(key.repeat && known == Key::Back))
        View::shared()->handleKey(*known, down);
}

} // namespace engine
