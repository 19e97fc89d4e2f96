#pragma once

#include <atomic>

namespace audio {

/// How either audio back-end stops and starts its output without a click: the whole output falls to silence before
/// the device closes, and rises again when it plays once more. The engine thread says which way it is to go; the audio
/// thread alone moves the level and says when it has reached silence.
class OutputFade {
public:
    /// Frames of the fade, at the device's rate. Every fade of a sound takes as many.
    static constexpr int Frames = 256;

    /// Engine thread: the output falls to silence from the next block on.
    void fadeOut() { out_ = true; }
    /// Engine thread: the output rises from wherever the fade had taken it, from the next block on.
    void fadeIn() { out_ = false; }

    /// Any thread: whether the last word was `fadeOut`.
    bool isFadingOut() const { return out_; }
    /// Any thread: whether a fade out has been rendered and the output is silent since. A `fadeIn` ends it with the
    /// next block.
    bool isSilent() const { return silent_; }

    /// Audio thread: whether the block to come is silent whole, the fade out having been rendered, so that there is
    /// nothing to mix or to apply.
    bool silentBlock();
    /// Audio thread: `outputs` holds a block of `frames` for each of `channelCount` channels; a null channel is
    /// skipped.
    void apply(float* const* outputs, int channelCount, int frames);
    /// Audio thread: `samples` holds `frames` interleaved frames of `channelCount` channels.
    void applyInterleaved(float* samples, int channelCount, int frames);

private:
    /// Moves the level a step a frame towards its target, calling `scale(frame, level)` for each frame it lowers.
    template <typename Scale>
    void ramp(int frames, Scale scale);

    /// The engine thread's word.
    std::atomic<bool> out_ = false;
    /// The audio thread's own, which others read.
    std::atomic<bool> silent_ = false;
    float level_ = 1;
};

} // namespace audio
