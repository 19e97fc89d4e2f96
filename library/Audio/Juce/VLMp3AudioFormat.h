#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/// Reads MP3 as floats, at the file's own rate and channel count. The length is exact: the
/// whole stream is scanned when it opens, and the encoder's delay and padding that a LAME summary declares are left
/// out, so that a loop made of the file has no gap. Any thread, each reader on one thread at a time. Writes nothing.
class VLMp3AudioFormat final : public juce::AudioFormat {
public:
    /// The name that its readers give as `getFormatName`.
    static constexpr const char* Name = "MP3 file";

    VLMp3AudioFormat();

    juce::Array<int> getPossibleSampleRates() override;
    juce::Array<int> getPossibleBitDepths() override { return {}; }
    bool canDoStereo() override { return true; }
    bool canDoMono() override { return true; }
    bool isCompressed() override { return true; }

    using juce::AudioFormat::createWriterFor;

    /// Null when the stream holds no MP3 that decodes.
    juce::AudioFormatReader* createReaderFor(juce::InputStream* stream, bool deleteStreamIfOpeningFails) override;
    juce::AudioFormatWriter* createWriterFor(juce::OutputStream*, double, unsigned int, int,
                                             const juce::StringPairArray&, int) override {
        return nullptr;
    }
};
