#pragma once

#include "Audio/VLAudioFormat.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace juce {
template <typename Type>
class AudioBuffer;
class AudioFormatWriter;
class OutputStream;
} // namespace juce
class VLAudioBuffer;
class VLMemoryPlayer;
class VLWaveformRange;

/// Writes sound files. A write that returns false has left the file at its path as it was.
class VLAudioWriter : public engine::Ref {
public:
    /// Which of a format's quality options a writer takes: the best that FLAC and Ogg Vorbis offer, or the first.
    enum class Quality { Best, First };

    /// Takes `stream` over when it returns a writer. Null for a format, or a sample width, that cannot be written.
    static std::unique_ptr<juce::AudioFormatWriter> getWriter(std::unique_ptr<juce::OutputStream>& stream,
                                                              VLAudioFormat::FORMAT format, double sampleRate,
                                                              int channels, int bitsPerSample,
                                                              Quality quality = Quality::Best);

    /// These write 16 bits a sample at the format's first quality option. A range is cut to the buffer, whose sample
    /// rate is kept.
    static bool write(const juce::AudioBuffer<float>& samples, const std::string& path, VLAudioFormat::FORMAT format,
                      double sampleRate = 44100);
    static bool write(VLAudioBuffer& buffer, const VLWaveformRange& range, const std::string& path,
                      VLAudioFormat::FORMAT format);
    static bool write(const VLMemoryPlayer& player, const VLWaveformRange& range, const std::string& path,
                      VLAudioFormat::FORMAT format);

    /// Has `fill` write a temporary file, which replaces the one at `path` once it is complete.
    static bool writeFile(const std::string& path, VLAudioFormat::FORMAT format, double sampleRate, int channels,
                          int bitsPerSample, const std::function<bool(juce::AudioFormatWriter&)>& fill,
                          Quality quality = Quality::Best);
};
