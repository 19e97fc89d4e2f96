#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace audio {

/// Calls `tick` once a block on a thread of its own, at the pace a sound card would ask: the time a device keeps where
/// no hardware keeps it. Shorter delays are made up for; after a longer one (the process was stopped) the time is
/// written off. Started and stopped by one thread at a time.
class BlockClock {
public:
    using Clock = std::chrono::steady_clock;

    BlockClock(Clock::duration period, std::function<void()> tick);
    ~BlockClock() { stop(); }

    /// The first tick is due at once. Nothing when it runs already.
    void start();
    /// Waits for the tick in progress.
    void stop();
    bool isRunning() const { return thread_.joinable(); }

private:
    void run();

    const Clock::duration period_;
    const std::function<void()> tick_;
    std::mutex stoppingLock_;
    std::condition_variable stoppingChanged_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace audio
