/*
 * Sizes the buffers of a server stream from its format, and interleaves each rendered block for
 * feed().
 */
#include "devices/StreamSetup.h"

#include <cmath>

namespace audio {
namespace {

// At 48000 frames a second the 20 ms are 960 frames, which makes 7680 bytes in stereo.
std::size_t longestQueueBytes(const Connection::Format& format) {
    const auto frames = static_cast<std::size_t>(std::lround(StreamSetup::LongestQueueSeconds * format.sampleRate));
    return frames * static_cast<std::size_t>(format.outputs) * sizeof(float);
}

} // namespace

// blockBytes() reads format_, and outputs_ points into left_ and right_, so the members must stay
// declared in this order.
StreamSetup::StreamSetup(const Connection::Format& format)
    : format_(format),
      queue_(QueuePolicy::forNextStream(blockBytes(), longestQueueBytes(format))),
      left_(static_cast<std::size_t>(format.blockSize)),
      right_(static_cast<std::size_t>(format.blockSize)),
      outputs_{left_.data(), right_.data()},
      interleaved_(static_cast<std::size_t>(format.blockSize * format.outputs)) {}

void StreamSetup::interleave() {
    const auto channels = static_cast<std::size_t>(format_.outputs);
    for (std::size_t frame = 0; frame < left_.size(); ++frame) {
        for (std::size_t channel = 0; channel < channels; ++channel)
            interleaved_[frame * channels + channel] = outputs_[channel][frame];
    }
}

} // namespace audio
