#pragma once

#include <array>
#include <atomic>
#include <semaphore>
#include <thread>

namespace audio {

/// Writes lines to the console from a thread of its own, so that whoever says one, the audio thread too, never waits
/// for the console. Lines said while a few still wait are dropped.
class ConsoleLines {
public:
    ConsoleLines();
    /// Writes what waits first.
    ~ConsoleLines();

    /// One thread at a time. Formats on the stack and never blocks.
    [[gnu::format(printf, 2, 3)]] void say(const char* format, ...);

private:
    static constexpr std::size_t Waiting = 8;
    static constexpr std::size_t LineSize = 256;

    void run();

    std::array<std::array<char, LineSize>, Waiting> lines_{};
    std::array<std::size_t, Waiting> lengths_{};
    std::atomic<std::size_t> said_ = 0;
    std::atomic<std::size_t> written_ = 0;
    std::atomic<bool> closing_ = false;
    std::counting_semaphore<> waiting_{0};
    std::thread thread_;
};

} // namespace audio
