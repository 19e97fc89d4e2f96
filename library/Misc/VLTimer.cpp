/*
 * Takes both time points from one clock, cut to microseconds; a running timer measures up to now,
 * a stopped one up to the moment of finish.
 */
#include "Misc/VLTimer.h"

void VLTimer::start() {
    if (!running_)
        restart();
}

void VLTimer::restart() {
    running_ = true;
    start_ = end_ = now();
}

double VLTimer::finish() {
    if (!running_)
        return 0;
    running_ = false;
    end_ = now();
    return getElapsedTime();
}

double VLTimer::getElapsedTime() const {
    return std::chrono::duration<double>((running_ ? now() : end_) - start_).count();
}

VLTimer::TimePoint VLTimer::now() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}
