#pragma once

#include "engine/Geometry.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

/// An SDL window with its OpenGL ES 2 context. SDL's video system must be running.
class GlWindow {
public:
    /// Takes its title and GL attributes from the view. The context is current on the calling thread.
    /// Null on failure, with the reason in `error`.
    static std::unique_ptr<GlWindow> create(Size size, Uint32 flags, std::string& error);

    GlWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* get() const { return window_; }
    /// A context is current on one thread at a time.
    void takeContext() const { SDL_GL_MakeCurrent(window_, context_); }
    void releaseContext() const { SDL_GL_MakeCurrent(window_, nullptr); }
    /// In the units of pointer positions.
    Size getSize() const;
    Size getSizeInPixels() const;

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};

} // namespace engine
