#pragma once

#include "render/DrawList.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

class GlWindow;

/// Rasterises and presents recorded frames, one at a time. It holds the window's GL context for as long as it lives.
class RenderThread {
public:
    explicit RenderThread(const GlWindow& window);
    ~RenderThread();

    /// True until the last frame has been presented.
    bool isBusy() const { return busy_; }
    /// Copies `frame`, to be shown with its bottom left corner at `margin` pixels. Only while not busy.
    void present(const DrawList& frame, Vec2 margin);

private:
    void run(const GlWindow& window);
    bool waitForFrame();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<bool> busy_{false};
    bool stopping_ = false;
    DrawList frame_;
    Vec2 margin_;
    std::thread thread_;
};

} // namespace engine
