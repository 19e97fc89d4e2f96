#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <vector>

/// A reader of floats over a decoder that gives a chunk of frames at a time, their channels side by side. Frames that
/// do not decode read as silence, and the next read starts over with a seek. Each reader on one thread at a time.
class VLChunkedReader : public juce::AudioFormatReader {
public:
    bool readSamples(int* const* destinations, int destinationCount, int offset, juce::int64 start,
                     int frames) override;

protected:
    /// Owns `stream`.
    VLChunkedReader(juce::InputStream* stream, const juce::String& formatName, double rate, int channels,
                    juce::int64 length);

    /// Decodes up to `frames` frames into `into`, and gives how many it did; 0 at the end or at a fault.
    virtual int decode(float* into, int frames) = 0;
    /// False when the decoder cannot go to `frame`.
    virtual bool seek(juce::int64 frame) = 0;

private:
    /// Frames decoded at a time, into a buffer that the reader allocates once.
    static constexpr int ChunkFrames = 4096;

    std::vector<float> decoded_;
    juce::int64 position_ = 0;
};
