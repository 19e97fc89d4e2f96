#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace audio {

/// What the microphone of a server connection has heard and the next blocks have not yet taken: a few blocks at most,
/// the oldest dropped first, so that the input never runs far behind the output. Allocates only when made; the
/// server client's thread writes and reads it, or the outage clock with that thread's lock held.
class MicrophoneRing {
public:
    /// What the microphone may run ahead of the speakers.
    static constexpr std::size_t Blocks = 8;

    explicit MicrophoneRing(std::size_t blockFrames);

    /// Keeps `samples`, mono; without any (a gap the server reports) it keeps as many frames of silence.
    void hear(std::span<const float> samples);
    void hearSilence(std::size_t frames);
    /// Fills `block` with the oldest frames heard, and silence where there are none.
    void take(std::span<float> block);
    /// Forgets what was heard: it is stale once the stream goes.
    void clear() { count_ = 0; }

    std::size_t size() const { return count_; }

private:
    void keep(float sample);

    std::vector<float> samples_;
    std::size_t from_ = 0;
    std::size_t count_ = 0;
};

} // namespace audio
