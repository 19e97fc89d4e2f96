#pragma once

#include "Audio/VLAudioBuffer.h"

#include <cstdint>
#include <limits>

/// Decodes whole files for `VLAudioBuffer`.
class VLAudioLoader {
public:
    /// Both are null when the file did not load.
    using Result =
        std::function<void(std::unique_ptr<VLAudioBuffer::SampleBuffer>, std::unique_ptr<juce::AudioFormatReader>)>;

    /// Any thread. Whether the file would load, as far as its header and its end show, without decoding it, into no
    /// more than `maxSamples` of the channels that are kept.
    static bool isLoadable(const std::string& path, std::int64_t maxSamples = std::numeric_limits<std::int64_t>::max());
    /// Any thread. Calls `result` before it returns.
    static void loadBufferSync(const std::string& path, VLAudioBuffer::ChannelLayout layout, const Result& result);
    /// Decodes on a new thread, and calls `result` on the engine thread if `buffer` still exists then.
    static void loadBufferAsync(const std::string& path, VLAudioBuffer::ChannelLayout layout,
                                std::weak_ptr<VLAudioBuffer> buffer, Result result);
};
