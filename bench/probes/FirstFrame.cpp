// Preloaded into a program, this ends it at its first frame, and answers with the time and the resident memory.

#include "../Answer.h"
#include "../Measure.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>
#include <dlfcn.h>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    glFinish();
    reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    _exit(bench::answer({bench::wallTime(), bench::residentMegabytes()}) ? EXIT_SUCCESS : EXIT_FAILURE);
}
