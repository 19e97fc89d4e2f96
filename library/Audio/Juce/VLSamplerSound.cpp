#include "Audio/Juce/VLSamplerSound.h"

#include "Audio/VLEnvelope.h"

namespace {

double fadeSeconds(const juce::AudioFormatReader& reader) {
    return VLEnvelope::FadeFrames / reader.sampleRate;
}

/// A frame more than the file, as JUCE rounds it down and a loop must not lose its last frame.
double wholeSeconds(const juce::AudioFormatReader& reader) {
    return static_cast<double>(reader.lengthInSamples + 1) / reader.sampleRate;
}

} // namespace

VLSamplerSound::VLSamplerSound(juce::AudioFormatReader& reader, int note, int channel)
    : SamplerSound({}, reader, juce::BigInteger().setBit(note), note, fadeSeconds(reader), fadeSeconds(reader),
                   wholeSeconds(reader)),
      channel_(channel),
      sampleRate_(reader.sampleRate),
      length_(static_cast<int>(reader.lengthInSamples)) {}
