#pragma once

#include <chrono>

/// A stopwatch on the system clock. Times are in seconds unless named otherwise.
class VLTimer {
public:
    /// Leaves a running timer alone.
    void start();
    void restart();
    /// Stops the timer and returns the time it ran; 0 when it was not running.
    double finish();
    bool isRunning() const { return running_; }
    double getElapsedTime() const;
    double getElapsedTimeMilliSec() const { return getElapsedTime() * 1000; }

private:
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

    static TimePoint now();

    TimePoint start_;
    TimePoint end_;
    bool running_ = false;
};
