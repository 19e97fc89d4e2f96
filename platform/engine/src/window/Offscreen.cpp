#include "engine/Offscreen.h"

#include "engine/Director.h"
#include "engine/View.h"
#include "render/Renderer.h"
#include "window/GlWindow.h"

#include <stdexcept>

namespace engine {

namespace {

std::unique_ptr<GlWindow> openHiddenWindow(Size size) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot draw offscreen: ") + SDL_GetError());
    std::string error;
    auto window = GlWindow::create(size, SDL_WINDOW_HIDDEN, error);
    if (!window)
        throw std::runtime_error(error);
    return window;
}

struct Target {
    explicit Target(Size size) : window(openHiddenWindow(size)) {}

    std::unique_ptr<GlWindow> window;
    Renderer renderer;
};

} // namespace

Image renderOffscreen() {
    // Kept to the end of the process: a context is slow to make, and its driver may be gone before static objects are.
    static auto& target = *new std::unique_ptr<Target>;
    const Size size = View::shared()->getFrameSize();
    if (!target || target->window->getSize() != size) {
        target.reset();
        target = std::make_unique<Target>(size);
    }
    target->renderer.draw(Director::shared()->recordFrame(size));
    return target->renderer.readPixels(size);
}

} // namespace engine
