#pragma once

#include <atomic>
#include <functional>

namespace audio {

/// How either audio back-end stops and starts its output without a click: the whole output falls to silence before
/// the device closes, and rises again when it plays once more. The engine thread drives it, the audio thread applies
/// it to each mixed block.
class OutputFade {
public:
    /// Frames of the fade, at the device's rate. Every fade of a sound takes as many.
    static constexpr int Frames = 256;

    /// Engine thread. Fades the output out from the next block on. On a device that keeps time it then closes it with
    /// `close`, once the fade has been heard: rendered (`rendering` says whether the device renders at all), and then
    /// played out of the `queued` seconds the device still holds, which closing would throw away. Both waits are
    /// bounded, for a device that has stopped by itself. The stepped device stays open, so that whoever steps it hears
    /// the fade, and `close` is not called.
    void suspend(bool rendering, double queued, const std::function<void()>& close);
    /// Engine thread. The output rises from wherever the fade had taken it.
    void resume();

    /// Any thread: whether a suspend is under way or done.
    bool isSuspending() const { return suspending_; }
    /// Any thread: whether the fade out has been played, and the output is silent since.
    bool isShut() const { return shut_; }

    /// Audio thread: `outputs` holds a block of `frames` for each of `channelCount` channels; a null channel is
    /// skipped.
    void apply(float* const* outputs, int channelCount, int frames);
    /// Audio thread: `samples` holds `frames` interleaved frames of `channelCount` channels.
    void applyInterleaved(float* samples, int channelCount, int frames);

private:
    /// Moves the level a step a frame towards its target, calling `scale(frame, level)` for each frame it lowers.
    template <typename Scale>
    void ramp(int frames, Scale scale);

    std::atomic<bool> suspending_ = false;
    std::atomic<bool> shut_ = false;
    /// The audio thread's own.
    float level_ = 1;
};

} // namespace audio
