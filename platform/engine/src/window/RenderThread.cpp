/*
 * Draws and swaps frames on a thread of its own, so that waiting for the display does not hold up
 * the caller. The mutex guards only the handover: drawing reads `frame_` unlocked, so `present`
 * must wait until `busy_` is false again.
 */
#include "window/RenderThread.h"

#include "render/Renderer.h"
#include "window/GlWindow.h"

namespace engine {

RenderThread::RenderThread(const GlWindow& window) {
    window.releaseContext();
    thread_ = std::thread([this, &window] { run(window); });
}

RenderThread::~RenderThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void RenderThread::present(const DrawList& frame, Vec2 margin) {
    {
        const std::lock_guard lock(mutex_);
        frame_ = frame;
        margin_ = margin;
        busy_ = true;
    }
    wake_.notify_one();
}

void RenderThread::run(const GlWindow& window) {
    window.takeContext();
    SDL_GL_SetSwapInterval(1);
    {
        // The inner block destroys it while the context is still current.
        Renderer renderer;
        while (waitForFrame()) {
            renderer.draw(frame_, margin_);
            SDL_GL_SwapWindow(window.get());
            busy_ = false;
        }
    }
    window.releaseContext();
}

bool RenderThread::waitForFrame() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return busy_ || stopping_; });
    // Stopping wins over a frame still waiting, which is dropped.
    return !stopping_;
}

} // namespace engine
