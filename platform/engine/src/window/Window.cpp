#include "engine/Window.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "window/DisplayLoss.h"
#include "window/GlWindow.h"
#include "window/RenderThread.h"
#include "window/WindowInput.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int BackgroundWaitMs = 100;
constexpr int SmallestSide = 160;

std::atomic<bool> quitSignalled{false};

void catchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { quitSignalled = true; };
    // A terminal that closes hangs up on the program, and may do so more than once: its shell passes a hang-up on and
    // then goes, which sends another.
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
    // A second interrupt or termination ends the process at once, should the clean way hang.
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

bool startVideo(std::string& error) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    // Wayland is tried only where it runs, since its library prints a complaint of its own elsewhere.
    const char* const drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return false;
}

// Whole multiples of 9:16, since a frame one pixel wider already counts as a tablet's.
Size fitToScreen() {
    constexpr int Tallest = 1280;
    SDL_Rect screen{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &screen);
    const int unit = std::max(20, std::min({screen.h * 9 / 10 / 16, screen.w / 9, Tallest / 16}));
    return Size{9, 16} * static_cast<float>(unit);
}

// Links come from the network, and the desktop's opener would run a local file just as readily.
bool openInBrowser(const std::string& url) {
    return (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) &&
           SDL_OpenURL(url.c_str()) == 0;
}

std::string readClipboard() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

} // namespace

class Window::Loop {
public:
    explicit Loop(std::unique_ptr<GlWindow> window)
        : window_(std::move(window)), input_(*window_), renderThread_(std::make_unique<RenderThread>(*window_)) {
        watchForDisplayLoss(window_->get(), displayLost_);
    }
    ~Loop() {
        // Presenting, and taking a window down, wait on the server for an answer that never comes from a lost one: the
        // drawing thread is left where it waits, and the window to it, as the program ends.
        if (displayLost_) {
            static_cast<void>(renderThread_.release());
            static_cast<void>(window_.release());
        }
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    bool isDisplayLost() const { return displayLost_; }

    WindowInput& input() { return input_; }
    void minimize() { minimizeWanted_ = true; }

    bool run() {
        catchQuitSignals();
        Application* const application = Application::shared();
        const bool launched = !application || application->launch();
        lastStep_ = nextStep_ = Clock::now();
        // A lost display ends the program as a quit signal does, so that everything is saved and every file is whole.
        while (launched && !quitSignalled && !displayLost_ && !director_.hasEnded()) {
            stepIfDue();
            drawIfNeeded();
            followView();
            handleEvents();
        }
        if (launched && application)
            application->enterBackground();
        director_.releaseScenes();
        return launched;
    }

private:
    void stepIfDue() {
        const auto now = Clock::now();
        if (now < nextStep_)
            return;
        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director_.getAnimationInterval()));
        // A late frame does not shift the beat, but frames that were missed altogether are not made up for.
        nextStep_ = now - nextStep_ < interval ? nextStep_ + interval : now + interval;
        director_.step(Seconds(now - std::exchange(lastStep_, now)).count());
        steppedSinceDraw_ = true;
    }

    void drawIfNeeded() {
        if (!steppedSinceDraw_ || !director_.needsRedraw() || director_.isAnimationStopped() || renderThread_->isBusy())
            return;
        steppedSinceDraw_ = false;
        const Rect area = fitFrameInto(window_->getSizeInPixels());
        renderThread_->present(director_.recordFrame(area.size()), area.origin());
    }

    void followView() {
        const View& view = *View::shared();
        if (view.getTitle() != SDL_GetWindowTitle(window_->get()))
            SDL_SetWindowTitle(window_->get(), view.getTitle().c_str());
        // While text input is on, an input method may hold back the keys that play pads.
        if (view.isTextInputActive() != (SDL_IsTextInputActive() == SDL_TRUE))
            view.isTextInputActive() ? SDL_StartTextInput() : SDL_StopTextInput();
        if (minimizeWanted_.exchange(false))
            SDL_MinimizeWindow(window_->get());
    }

    int millisecondsToWait() const {
        if (director_.isAnimationStopped())
            return BackgroundWaitMs;
        const auto untilStep = std::chrono::ceil<std::chrono::milliseconds>(nextStep_ - Clock::now()).count();
        // Presenting shares the display connection and may take an event off it unnoticed, so look again soon.
        return static_cast<int>(std::clamp<long>(untilStep, 0, renderThread_->isBusy() ? 1 : BackgroundWaitMs));
    }

    void handleEvents() {
        SDL_Event event;
        for (bool got = SDL_WaitEventTimeout(&event, millisecondsToWait()); got; got = SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT)
                director_.end();
            else if (event.type == SDL_WINDOWEVENT)
                handleWindowEvent(event.window.event);
            else
                input_.handle(event);
            drainAutoreleasePool();
        }
    }

    void handleWindowEvent(Uint8 what) {
        director_.requestRedraw();
        Application* const application = Application::shared();
        if (!application)
            return;
        if (what == SDL_WINDOWEVENT_MINIMIZED) {
            application->enterBackground();
        } else if ((what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED) &&
                   application->isInBackground()) {
            application->enterForeground();
            lastStep_ = nextStep_ = Clock::now();
        }
    }

    std::unique_ptr<GlWindow> window_;
    WindowInput input_;
    std::unique_ptr<RenderThread> renderThread_;
    std::atomic<bool> minimizeWanted_{false};
    std::atomic<bool> displayLost_{false};
    Director& director_ = *Director::shared();
    Clock::time_point lastStep_;
    Clock::time_point nextStep_;
    bool steppedSinceDraw_ = false;
};

std::unique_ptr<Window> Window::open(Size size, std::string& error) {
    if (!startVideo(error))
        return nullptr;
    if (Application* const application = Application::shared())
        application->initGLContextAttrs();
    if (size.isEmpty())
        size = fitToScreen();
    auto window = GlWindow::create(size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, error);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->get(), SmallestSide, SmallestSide);

    View& view = *View::shared();
    view.setFrameSize(size);
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi >= 1)
        view.setDPI(static_cast<int>(dpi));
    view.setClipboardSource(readClipboard);
    Application::setUrlOpener(openInBrowser);
    return std::unique_ptr<Window>(new Window(std::make_unique<Loop>(std::move(window))));
}

void Window::shareCoresWithSound() {
    // Left to itself it draws each frame on a thread a core. The sound server's own threads are not all real-time, so
    // while a pad lit up they were kept waiting and the sound ran dry. Half the cores still draw every frame in time.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    setenv("LP_NUM_THREADS", std::to_string(std::max(1u, cores / 2)).c_str(), 0);
}

Window::Window(std::unique_ptr<Loop> loop) : loop_(std::move(loop)) {}

Window::~Window() {
    View::shared()->setClipboardSource({});
    Application::setUrlOpener({});
    const bool displayLost = loop_->isDisplayLost();
    loop_.reset();
    if (!displayLost)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setKeyHook(KeyHook hook) {
    loop_->input().setKeyHook(std::move(hook));
}

void Window::minimize() {
    loop_->minimize();
}

bool Window::run() {
    return loop_->run();
}

} // namespace engine
