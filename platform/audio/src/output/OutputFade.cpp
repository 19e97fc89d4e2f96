#include "audio/OutputFade.h"

#include "audio/Device.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace audio {
namespace {

using Clock = std::chrono::steady_clock;

/// A fade takes a few blocks at most; a device that renders none in this time has stopped by itself.
constexpr auto LongestFade = std::chrono::milliseconds(100);
/// More than any queue of a device that plays, the sound server's longest included.
constexpr auto LongestQueue = std::chrono::milliseconds(200);

} // namespace

void OutputFade::suspend(bool rendering, double queued, const std::function<void()>& close) {
    suspending_ = true;
    shut_ = false;
    if (!isRealTime())
        return;
    if (rendering) {
        const auto deadline = Clock::now() + LongestFade;
        while (!shut_ && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The device goes on rendering silence meanwhile, which pushes the fade out to be heard.
        const auto playedOut = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(queued));
        std::this_thread::sleep_for(std::clamp(playedOut, Clock::duration::zero(), Clock::duration(LongestQueue)));
    }
    close();
}

void OutputFade::resume() {
    suspending_ = false;
    shut_ = false;
}

template <typename Scale>
void OutputFade::ramp(int frames, Scale scale) {
    constexpr float Step = 1.f / Frames;
    const bool suspending = suspending_;
    for (int frame = 0; frame < frames; ++frame) {
        level_ = suspending ? std::max(level_ - Step, 0.f) : std::min(level_ + Step, 1.f);
        if (level_ == 1)
            break;
        scale(frame, level_);
    }
    shut_ = suspending && level_ == 0;
}

void OutputFade::apply(float* const* outputs, int channelCount, int frames) {
    ramp(frames, [&](int frame, float level) {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (outputs[channel])
                outputs[channel][frame] *= level;
        }
    });
}

void OutputFade::applyInterleaved(float* samples, int channelCount, int frames) {
    ramp(frames, [&](int frame, float level) {
        for (int channel = 0; channel < channelCount; ++channel)
            samples[frame * channelCount + channel] *= level;
    });
}

} // namespace audio
