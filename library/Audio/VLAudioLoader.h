#pragma once

#include "Audio/VLAudioBuffer.h"

#include <cstdint>
#include <limits>
#include <optional>

/// Decodes whole files for `VLAudioBuffer`.
class VLAudioLoader {
public:
    /// Both are null when the file did not load.
    using Result =
        std::function<void(std::unique_ptr<VLAudioBuffer::SampleBuffer>, std::unique_ptr<juce::AudioFormatReader>)>;

    /// Any thread. Whether the file would load, as far as its header and its end show, without decoding it, into no
    /// more than `maxSamples` of the channels that are kept.
    static bool isLoadable(const std::string& path, std::int64_t maxSamples = std::numeric_limits<std::int64_t>::max());
    /// Any thread. The samples of the channels that are kept in a whole file, or nothing.
    static std::optional<std::int64_t> countSamples(const std::string& path);
    /// Any thread. Calls `result` before it returns. A file that `admission` refuses does not load.
    static void loadBufferSync(const std::string& path, VLAudioBuffer::ChannelLayout layout, const Result& result,
                               const VLAudioBuffer::Admission& admission = {});
    /// Decodes on a new thread, and calls `result` on the engine thread if `buffer` still exists then.
    static void loadBufferAsync(const std::string& path, VLAudioBuffer::ChannelLayout layout,
                                std::weak_ptr<VLAudioBuffer> buffer, VLAudioBuffer::Admission admission, Result result);
};
