/*
 * Runs the real Window and its loop without a display and feeds it SDL events. The fixture is also
 * the Application, so launch and lifecycle callbacks land in the same log as touches and keys.
 * Each looping test hands `run` an action for the first frame, which usually posts a batch of
 * events ending in quit. `run` returns when the loop has closed, and the records are checked after
 * that.
 */
#include "engine/Window.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"
#include "engine/View.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

using namespace engine;
using testing::ElementsAre;

#ifdef __has_feature
#if __has_feature(address_sanitizer)
// Once the GL driver is unloaded, what its globals held looks like a leak that no suppression can name.
extern "C" int dlclose(void*) {
    // Zero is success for `dlclose`: the caller carries on as if the library were gone, while it
    // stays loaded and its globals remain reachable for the leak check.
    return 0;
}
#endif
#endif

namespace {

/// The real window and loop, on the video driver that needs no display.
class WindowTest : public testing::Test, public Application {
protected:
    /// Runs the loop, with `act` in its first frame, until something closes the app.
    void run(std::function<void()> act) {
        // Set on each run, overwriting any other value, because a test below removes it from the
        // environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        const auto window = Window::open({100, 200}, error);
        // A failure here returns from this helper only; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(window) << error;
        window->setKeyHook([this](int scancode, bool down) { keys.emplace_back(scancode, down); });
        // Queued before the loop starts, because `run` blocks until the app closes.
        Scheduler::shared()->performInEngineThread(std::move(act));
        EXPECT_TRUE(window->run());
    }

    static void post(std::initializer_list<SDL_Event> events) {
        // SDL copies the event into its queue, so the address of the loop variable is good enough.
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
    }
    static SDL_Event button(Uint8 state, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        // SDL gives the direction twice, as event type and as state; deriving one from the other
        // keeps them in agreement. Fields not named are zero.
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        return {.button = {.type = type, .button = which, .state = state, .x = x, .y = y}};
    }
    static SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
    static SDL_Event escape(Uint8 state, Uint8 repeat = 0) {
        const Uint32 type = state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP;
        return {.key = {.type = type, .state = state, .repeat = repeat, .keysym = {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE}}};
    }
    static SDL_Event windowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }
    static SDL_Event quit() { return {.type = SDL_QUIT}; }

    bool applicationDidFinishLaunching() override {
        Scene* scene = create<Scene>();
        EventDispatcher::shared()->addTouchListener(scene, [this](const Touch& touch) {
            // Indexed by the number of the phase, so the order must match TouchPhase.
            constexpr const char* Phases[] = {"began", "moved", "ended", "cancelled"};
            log.push_back(Phases[static_cast<int>(touch.phase)]);
            // Recorded in step with the touch lines of the log, for cancelled touches too.
            positions.push_back(touch.position);
            return true;
        });
        EventDispatcher::shared()->addKeyListener(scene, [this](const KeyEvent& event) {
            // Any other key leaves a line of its own, so a wrong mapping shows up in the log
            // instead of passing unseen.
            log.push_back(event.key != Key::Back ? "other key" : event.pressed ? "back down" : "back up");
            return true;
        });
        Director::shared()->runWithScene(scene);
        return true;
    }
    void applicationWillResignActive() override { log.push_back("resign"); }
    void applicationDidEnterBackground() override { log.push_back("background"); }
    void applicationWillEnterForeground() override { log.push_back("foreground"); }
    void applicationDidBecomeActive() override { log.push_back("active"); }

    std::vector<std::string> log;
    std::vector<Vec2> positions;
    std::vector<std::pair<int, bool>> keys;
};

TEST_F(WindowTest, TheMouseIsAFingerWhileItsButtonIsDownAlsoInAResizedWindow) {
    run([] {
        // SDL numbers windows from 1, and `run` has opened just one.
        constexpr Uint32 FirstWindow = 1;
        SDL_SetWindowSize(SDL_GetWindowFromID(FirstWindow), 400, 400);
        // The first motion comes before any press, the right button is no finger, and the last
        // motion follows the release; none of the three may reach the log.
        post({motion(1, 1), button(SDL_PRESSED, 1, 1, SDL_BUTTON_RIGHT), button(SDL_PRESSED, 100, 0), motion(200, 200),
              button(SDL_RELEASED, 300, 400), motion(2, 2), quit()});
    });
    EXPECT_THAT(log, ElementsAre("began", "moved", "ended", "resign", "background"));
    // The 100 by 200 picture is scaled by 2 in the 400 by 400 window, which leaves 100 pixels free
    // on the left. So (200, 200) becomes ((200 - 100) / 2, 200 / 2) = (50, 100).
    EXPECT_THAT(positions, ElementsAre(Vec2(0, 0), Vec2(50, 100), Vec2(100, 200)));
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndDoesNotRepeat) {
    // The middle event is what SDL sends while a key is held down. Neither the scene nor the key
    // hook may see it.
    run([] { post({escape(SDL_PRESSED), escape(SDL_PRESSED, 1), escape(SDL_RELEASED), quit()}); });
    EXPECT_THAT(log, ElementsAre("back down", "back up", "resign", "background"));
    EXPECT_THAT(keys, ElementsAre(std::pair(SDL_SCANCODE_ESCAPE, true), std::pair(SDL_SCANCODE_ESCAPE, false)));
}

TEST_F(WindowTest, MinimisingIsGoingToTheBackgroundAndLetsGoOfFingers) {
    run([] {
        // Cancelling the finger comes before the app is told to resign. The quit at the end adds
        // nothing to the log, because the app is already in the background.
        post({button(SDL_PRESSED, 5, 5), windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED),
              windowEvent(SDL_WINDOWEVENT_MINIMIZED), quit()});
    });
    EXPECT_THAT(
        log, ElementsAre("began", "cancelled", "resign", "background", "foreground", "active", "resign", "background"));
}

TEST_F(WindowTest, ASignalClosesCleanlyAndAStillSceneIsNotDrawnAgain) {
    std::size_t drawn = 0;
    int stillFrames = 0;
    run([&] {
        Scheduler::shared()->scheduleUpdate(this, [&](float) {
            const std::size_t now = Director::shared()->getFrameStats().framesDrawn;
            // Counts frames in a row in which the draw counter stood still, once something has
            // been drawn. Counter values 0, 1, 1, 1 give 0, 0, 1, 2. `exchange` stores the new
            // value and returns the previous one for the comparison.
            stillFrames = now > 0 && std::exchange(drawn, now) == now ? stillFrames + 1 : 0;
            // A scene that kept redrawing would not get to ten, and the test would hang rather
            // than fail.
            if (stillFrames == 10)
                std::raise(SIGTERM);
        });
    });
    // SIGTERM takes the same way out as a quit event, with both callbacks.
    EXPECT_THAT(log, ElementsAre("resign", "background"));
    EXPECT_EQ(Director::shared()->getRunningScene(), nullptr);
}

TEST_F(WindowTest, NoDisplayIsAnError) {
    // The offscreen driver would open without any display, so its variable has to go along with
    // those that lead to a real one.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    std::string error;
    EXPECT_FALSE(Window::open({}, error));
    EXPECT_THAT(error, testing::StartsWith("no display"));
}

} // namespace
