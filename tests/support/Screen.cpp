/*
 * Runs an Xvfb server as a child process and watches its windows through an Xlib connection. The
 * constructor learns the display's number over a pipe, connects and asks for window events before
 * a test can use the name. `awaitWindow` then yields the windows to which `titleOf` and `close`
 * apply; after `end` there is no connection left for them to use.
 */
#include "support/Screen.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace test {

namespace {

/// The server writes its display's number to `fd` once it takes connections.
pid_t startServer(int fd) {
    // Made before the fork, so that the child has no need to allocate.
    const std::string displayFd = std::to_string(fd);
    const pid_t server = fork();
    if (server == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // Only the core fonts that every X server has, as on a machine with no font packages for X.
        execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-nolisten", "tcp", "-noreset", "-fp", "built-ins",
               "-screen", "0", "800x600x24", nullptr);
        // Leaves without running the exit handlers inherited from the parent.
        _exit(127);
    }
    return server;
}

} // namespace

Screen::Screen() {
    int numbers[2];
    if (pipe2(numbers, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for the screen");
    // Only the server's copy of the writing end stays open across its exec.
    const int writing = fcntl(numbers[1], F_DUPFD, 3);
    server_ = startServer(writing);
    ::close(writing);
    ::close(numbers[1]);
    std::string number;
    // Ends at the newline or, when the server dies, at end of file with no number. The latter
    // needs both writing ends closed here, or the read would wait forever.
    for (char c = 0; read(numbers[0], &c, 1) == 1 && c != '\n';)
        number += c;
    ::close(numbers[0]);
    name_ = ':' + number;
    display_ = number.empty() ? nullptr : XOpenDisplay(name_.c_str());
    if (!display_) {
        stop();
        throw std::runtime_error("Xvfb did not start; it is in the package xvfb");
    }
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // Returns once the server has handled the selection, so that no window shown afterwards is
    // missed.
    XSync(display_, False);
}

Screen::~Screen() {
    stop();
}

// Can run more than once, as each handle is cleared on use. The constructor calls it before
// throwing, because the destructor does not run then.
void Screen::stop() {
    if (display_)
        XCloseDisplay(std::exchange(display_, nullptr));
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(std::exchange(server_, -1), nullptr, 0);
    }
}

void Screen::end() {
    stop();
}

std::optional<Screen::WindowId> Screen::awaitWindow(int watched) {
    for (;;) {
        // Xlib may already have read events into its queue, which `poll` on the socket cannot see,
        // so the queue is emptied first.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapNotify)
                return event.xmap.window;
        }
        // Data on the pipe is no reason to wake; only its end is.
        pollfd waits[] = {{ConnectionNumber(display_), POLLIN, 0}, {watched, 0, 0}};
        poll(waits, 2, -1);
        if (waits[1].revents != 0)
            return std::nullopt;
    }
}

std::string Screen::titleOf(WindowId window) {
    Atom type = None;
    int format = 0;
    unsigned long length = 0;
    unsigned long after = 0;
    unsigned char* title = nullptr;
    const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
    // The length is in units of four bytes, so up to 4096 bytes of title are read.
    if (XGetWindowProperty(display_, window, name, 0, 1024, False, AnyPropertyType, &type, &format, &length, &after,
                           &title) != Success ||
        !title)
        return {};
    const std::string text(reinterpret_cast<const char*>(title), length);
    XFree(title);
    return text;
}

void Screen::close(WindowId window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window, which then
    // decides for itself whether to close.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

} // namespace test
