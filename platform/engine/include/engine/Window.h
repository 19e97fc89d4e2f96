#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The desktop's stand-in for a device: a window that shows the view, and the main loop. The thread that opens it is
/// the engine thread. Frames are rasterised on a thread of their own, so drawing never holds up a touch.
///
/// The mouse is one finger while its left button is down, Escape is the back key, and minimising is going to the
/// background. Resizing scales the view's frame to fit, keeping its shape.
class Window {
public:
    /// The mouse's touch id. Those of a touch screen's fingers are lower still, so injected ones from 0 up never clash.
    static constexpr int MouseTouchId = -1;

    /// Hears each physical key go down and up, without repeats, by its USB scancode (as `SDL_Scancode`).
    /// `View::isTextInputActive` tells whether the user is typing.
    using KeyHook = std::function<void(int scancode, bool down)>;

    /// Asks the application object, if any, for its GL attributes, opens the window and sets the view's frame size.
    /// An empty `size` gives 9:16, fitted to the screen. On failure it returns null, with one line in `error`.
    static std::unique_ptr<Window> open(Size size, std::string& error);
    ~Window();

    /// Keeps a software rasteriser to half the cores, unless `LP_NUM_THREADS` says otherwise. It sets the
    /// environment, so call it first in `main`, before any other thread starts.
    static void shareCoresWithSound();

    void setKeyHook(KeyHook hook);
    /// Any thread.
    void minimize();

    /// Launches the application object, if any, and runs until the window is closed, the director ends, the display is
    /// lost or SIGHUP, SIGINT or SIGTERM arrives; the app then goes to the background and its scenes are released.
    /// False when the launch failed.
    bool run();

private:
    class Loop;

    explicit Window(std::unique_ptr<Loop> loop);

    std::unique_ptr<Loop> loop_;
};

} // namespace engine
