/*
 * Runs a callback on a thread of its own by waiting for absolute due times, so the time a tick
 * takes never adds up as drift, and a stop cuts the wait short.
 */
#include "devices/BlockClock.h"

#include "devices/Priority.h"

namespace audio {
namespace {

constexpr auto LongestCatchUp = std::chrono::seconds(1);

} // namespace

BlockClock::BlockClock(Clock::duration period, std::function<void()> tick) : period_(period), tick_(std::move(tick)) {}

void BlockClock::start() {
    if (thread_.joinable())
        return;
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
}

void BlockClock::stop() {
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(stoppingLock_);
        stopping_ = true;
    }
    stoppingChanged_.notify_one();
    thread_.join();
}

void BlockClock::run() {
    askForRealTimePriority();
    // With a 10 ms period and a tick that took 35 ms, the next waits return at once until `due`
    // has caught up.
    for (auto due = Clock::now();; due += period_) {
        {
            std::unique_lock lock(stoppingLock_);
            if (stoppingChanged_.wait_until(lock, due, [this] { return stopping_; }))
                return;
        }
        tick_();
        if (const auto now = Clock::now(); now - due > LongestCatchUp)
            due = now;
    }
}

} // namespace audio
