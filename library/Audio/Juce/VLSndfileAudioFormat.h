#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/// Reads, as floats, the sounds that the plain readers cannot: WAV in a-law, u-law, 64-bit float, IMA or MS ADPCM, or
/// with a data size left open by a streaming writer; FLAC of any depth; and AIFF, Ogg Vorbis and MP3 as well. Any
/// thread, each reader on one thread at a time. Writes nothing.
class VLSndfileAudioFormat final : public juce::AudioFormat {
public:
    /// The name that its readers give as `getFormatName`.
    static constexpr const char* Name = "Sound file";

    VLSndfileAudioFormat();

    juce::Array<int> getPossibleSampleRates() override { return {}; }
    juce::Array<int> getPossibleBitDepths() override { return {}; }
    bool canDoStereo() override { return true; }
    bool canDoMono() override { return true; }
    bool isCompressed() override { return true; }

    using juce::AudioFormat::createWriterFor;

    /// Null when the stream holds no sound that decodes. The length is the one the file holds, whatever its header
    /// says.
    juce::AudioFormatReader* createReaderFor(juce::InputStream* stream, bool deleteStreamIfOpeningFails) override;
    juce::AudioFormatWriter* createWriterFor(juce::OutputStream*, double, unsigned int, int,
                                             const juce::StringPairArray&, int) override {
        return nullptr;
    }
};
