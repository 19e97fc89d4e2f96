#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace juce {
class AudioFormatReader;
class File;
} // namespace juce

/// Opens WAV, AIFF, FLAC, Ogg Vorbis and MP3 files, from any thread. A path that begins "assets", or any other
/// relative one, names an asset. There is no reader for a file that is empty or whose header cannot be true.
class VLJuceHelper {
public:
    /// Goes by the file's extension.
    static std::unique_ptr<juce::AudioFormatReader> createReaderFor(const std::string& path);
    /// Goes by what the file holds.
    static std::unique_ptr<juce::AudioFormatReader> createReaderByContent(const std::string& path);
    /// As `createReaderFor`, for those who allocate by the reader's length: null too when the file is cut short,
    /// longer than `VLAudioBuffer::MaxFrames`, or would take more than `maxSamples` of the channels that are kept.
    static std::unique_ptr<juce::AudioFormatReader>
    createReaderForWholeFile(const std::string& path,
                             std::int64_t maxSamples = std::numeric_limits<std::int64_t>::max());
    /// In seconds; nothing when `createReaderFor` gives no reader.
    static std::optional<double> getDuration(const std::string& path);

    /// No file unless `path` is absolute and is not a folder.
    static juce::File fileToWrite(const std::string& path);
};
