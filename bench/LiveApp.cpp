/*
 * Runs the app in its real main loop while a benchmark watches each frame. The constructor readies
 * the silent device and the window but does not launch. `run` queues a key press, whose hook goes
 * to the play screen, prepares and schedules the update; that update ends the director once the
 * benchmark has seen enough, and the loop returns.
 */
#include "LiveApp.h"

#include "Measure.h"
#include "audio/Device.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/View.h"
#include "engine/Window.h"
#include "support/LessonPlayer.h"

#include <SDL_events.h>

namespace bench {

LiveApp::LiveApp() : App({.launch = false}) {
    // The harness would step the sound along with the frames.
    engine::Scheduler::shared()->unscheduleAll(static_cast<App*>(this));
    audio::setDeviceOptions({.kind = audio::DeviceKind::Silent});
    std::string problem;
    window_ = engine::Window::open(engine::View::shared()->getFrameSize(), problem);
    require(window_ != nullptr, problem);
}

LiveApp::~LiveApp() = default;

void LiveApp::run(const std::function<void()>& prepare, const std::function<bool(double)>& eachFrame) {
    std::optional<double> start;
    const auto update = [&](float) {
        // Set by the first update, not when it is scheduled, so that the preparation does not
        // count.
        start = start.value_or(wallTime());
        if (!eachFrame(wallTime() - *start))
            engine::Director::shared()->end();
    };

    // A key is heard after the launch and between two frames, which is where frames can be stepped by hand.
    bool prepared = false;
    window_->setKeyHook([&](int, bool) {
        // The flag is set before the work begins, so a further key event, even one during the
        // preparation, does not start it again.
        if (std::exchange(prepared, true))
            return;
        test::LessonPlayer::skipGuides();
        goToPads();
        prepare();
        engine::Scheduler::shared()->scheduleUpdate(&window_, update);
    });
    SDL_Event key{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_F1}}};
    SDL_PushEvent(&key);

    require(window_->run(), "the app did not launch");
    // The update refers to this function's locals, so it must not stay scheduled after the return.
    engine::Scheduler::shared()->unscheduleAll(&window_);
}

void LiveApp::postMouseButton(engine::Vec2 point, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<int>(point.x);
    event.button.y = static_cast<int>(point.y);
    // SDL copies the event into its queue, so a local one will do.
    SDL_PushEvent(&event);
}

} // namespace bench
