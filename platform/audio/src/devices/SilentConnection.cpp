#include "devices/SilentConnection.h"

#include "devices/Priority.h"

#include <chrono>

namespace audio {
namespace {

using Clock = std::chrono::steady_clock;

/// Shorter delays are made up for; after a longer one (the process was stopped) the time is written off.
constexpr auto LongestCatchUp = std::chrono::seconds(1);

} // namespace

SilentConnection::SilentConnection(const Format& wanted) : VirtualConnection(wanted), thread_([this] { run(); }) {}

SilentConnection::~SilentConnection() {
    {
        const std::lock_guard lock(closingLock_);
        closing_ = true;
    }
    closingChanged_.notify_one();
    thread_.join();
}

void SilentConnection::run() {
    askForRealTimePriority();
    const auto period =
        std::chrono::round<Clock::duration>(std::chrono::duration<double>(format().blockSize / format().sampleRate));
    for (auto due = Clock::now();; due += period) {
        {
            std::unique_lock lock(closingLock_);
            if (closingChanged_.wait_until(lock, due, [this] { return closing_; }))
                return;
        }
        renderBlock();
        if (const auto now = Clock::now(); now - due > LongestCatchUp)
            due = now;
    }
}

} // namespace audio
