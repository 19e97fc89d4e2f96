/*
 * Opens an SDL window together with an OpenGL ES 2 context and destroys both together. Creation
 * either yields a complete pair or cleans up and reports why. Sizes come in window units and in
 * pixels, through one helper that takes the SDL query to call.
 */
#include "window/GlWindow.h"

#include "engine/View.h"

namespace engine {

namespace {

void requestContext(const GLContextAttrs& attrs) {
    const std::pair<SDL_GLattr, int> values[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attrs.redBits},
        {SDL_GL_GREEN_SIZE, attrs.greenBits},
        {SDL_GL_BLUE_SIZE, attrs.blueBits},
        {SDL_GL_ALPHA_SIZE, attrs.alphaBits},
        {SDL_GL_DEPTH_SIZE, attrs.depthBits},
        {SDL_GL_STENCIL_SIZE, attrs.stencilBits},
        {SDL_GL_MULTISAMPLEBUFFERS, attrs.multisamplingCount > 0},
        {SDL_GL_MULTISAMPLESAMPLES, attrs.multisamplingCount},
    };
    // SDL reads these when it creates the window and the context, so they must be set before both.
    for (const auto& [attribute, value] : values)
        SDL_GL_SetAttribute(attribute, value);
}

Size measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::create(Size size, Uint32 flags, std::string& error) {
    requestContext(View::shared()->getGLContextAttrs());
    SDL_Window* window =
        SDL_CreateWindow(View::shared()->getTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.width), static_cast<int>(size.height), flags | SDL_WINDOW_OPENGL);
    if (const SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr)
        return std::make_unique<GlWindow>(window, context);

    // The error is read before the window is destroyed, as later SDL calls may replace it.
    error = std::string("cannot open an OpenGL ES 2 window: ") + SDL_GetError();
    if (window)
        SDL_DestroyWindow(window);
    return nullptr;
}

GlWindow::~GlWindow() {
    // The context goes first, while the window it was made for still exists.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

Size GlWindow::getSize() const {
    return measure(window_, SDL_GetWindowSize);
}

Size GlWindow::getSizeInPixels() const {
    // On a high-density display this can be larger than the window's size.
    return measure(window_, SDL_GL_GetDrawableSize);
}

} // namespace engine
