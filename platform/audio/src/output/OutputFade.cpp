/*
 * Scales audio blocks by a gain that moves a fixed step per frame towards 0 or 1, with one shared
 * ramp serving both planar and interleaved buffers.
 */
#include "audio/OutputFade.h"

#include <algorithm>

namespace audio {

bool OutputFade::silentBlock() {
    const bool silent = out_ && level_ == 0;
    silent_ = silent;
    return silent;
}

template <typename Scale>
void OutputFade::ramp(int frames, Scale scale) {
    constexpr float Step = 1.f / Frames;
    // Read once, so that a whole block goes one way.
    const bool out = out_;
    for (int frame = 0; frame < frames; ++frame) {
        // The clamps land the level on exactly 0 or 1 despite rounding, which the equality tests
        // here and in silentBlock rely on.
        level_ = out ? std::max(level_ - Step, 0.f) : std::min(level_ + Step, 1.f);
        // At full level the remaining samples would be multiplied by 1, so they are left as they
        // are.
        if (level_ == 1)
            break;
        scale(frame, level_);
    }
    silent_ = out && level_ == 0;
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
