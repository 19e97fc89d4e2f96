#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <atomic>

/// The decoded sound of one synthesizer item. It answers one note of one MIDI channel.
class VLSamplerSound final : public juce::SamplerSound {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<VLSamplerSound>;

    /// Reads the whole file, whose length the caller has checked.
    VLSamplerSound(juce::AudioFormatReader& reader, int note, int channel);

    bool appliesToChannel(int channel) override { return channel == channel_; }

    double getSampleRate() const { return sampleRate_; }
    int getLength() const { return length_; }

    /// Written on the engine thread; the voices that play the sound read them every block.
    std::atomic<bool> looping = false;
    std::atomic<float> speed = 1;
    std::atomic<float> volume = 1;
    /// Has those voices fade out and let go of the sound.
    std::atomic<bool> unloaded = false;

private:
    const int channel_;
    const double sampleRate_;
    const int length_;
};
