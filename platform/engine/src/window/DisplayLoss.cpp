#include "window/DisplayLoss.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace engine {

void watchForDisplayLoss(SDL_Window* window, std::atomic<bool>& lost) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    // The default handler would end the program itself; this one leaves it to the exit handler, which does not.
    XSetIOErrorHandler([](Display*) { return 0; });
    XSetIOErrorExitHandler(
        info.info.x11.display, [](Display*, void* flag) { static_cast<std::atomic<bool>*>(flag)->store(true); }, &lost);
}

} // namespace engine
