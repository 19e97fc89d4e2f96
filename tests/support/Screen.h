#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

struct _XDisplay;

namespace test {

/// A private X screen with no window manager, for what only a display shows, such as a message window of the desktop's
/// own kind. Throws `std::runtime_error` when the screen does not start.
class Screen {
public:
    using WindowId = unsigned long;

    Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    /// What `DISPLAY` takes.
    const std::string& name() const { return name_; }

    /// The next window that a program shows, or none when `watched` (the reading end of a pipe from that program) hangs
    /// up first.
    std::optional<WindowId> awaitWindow(int watched);
    std::string titleOf(WindowId window);
    /// Closes a window as a window manager's close button does.
    void close(WindowId window);
    /// Ends the server, as a logout does, under the programs on it.
    void end();

private:
    void stop();

    pid_t server_ = -1;
    std::string name_;
    _XDisplay* display_ = nullptr;
};

} // namespace test
