#pragma once

#include "support/App.h"

#include <functional>

namespace engine {
class Window;
}

namespace bench {

/// The app in its own window and main loop, playing in real time on the silent device. One to a process.
class LiveApp : public test::App {
public:
    LiveApp();
    ~LiveApp();

    /// Goes to the play screen and calls `prepare`, which may step frames by hand. Then the main loop runs, calling
    /// `eachFrame` with the seconds since its first frame for as long as that returns true. The app has ended after it.
    void run(const std::function<void()>& prepare, const std::function<bool(double seconds)>& eachFrame);

    /// Puts a press or release of the left button at `point` of the window on its event queue, from any thread.
    static void postMouseButton(engine::Vec2 point, bool down);

private:
    std::unique_ptr<engine::Window> window_;
};

} // namespace bench
