#pragma once

#include "Audio/VLEnvelope.h"

#include <atomic>

/// Fades the whole output out before the device stops, and in again when it runs once more, so that a pause cuts no
/// sound short and a resume starts none at full level.
class VLOutputFade {
public:
    /// Engine thread. The output falls to silence over `VLEnvelope::FadeFrames` from the next block on.
    void fadeOut() {
        closing_ = true;
        shut_ = false;
    }
    /// Engine thread. The output rises from wherever the fade had taken it.
    void fadeIn() {
        closing_ = false;
        shut_ = false;
    }
    /// Any thread: whether the fade out has been played, and the output is silent since.
    bool isShut() const { return shut_; }

    /// Audio thread, on each mixed block.
    void apply(float* const* outputs, int channelCount, int frames) {
        const bool closing = closing_;
        const float target = closing ? 0 : 1;
        for (int frame = 0; frame < frames; ++frame) {
            if (level_ != target)
                level_ = closing ? std::max(level_ - Step, 0.f) : std::min(level_ + Step, 1.f);
            if (level_ == 1)
                break;
            for (int channel = 0; channel < channelCount; ++channel) {
                if (outputs[channel])
                    outputs[channel][frame] *= level_;
            }
        }
        shut_ = closing && level_ == 0;
    }

private:
    static constexpr float Step = 1.f / VLEnvelope::FadeFrames;

    std::atomic<bool> closing_ = false;
    std::atomic<bool> shut_ = false;
    /// The audio thread's own.
    float level_ = 1;
};
