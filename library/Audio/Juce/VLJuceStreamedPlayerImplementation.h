#pragma once

#include "Audio/Juce/VLJucePlayerImplementation.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <string>

/// Reads ahead on a thread of its own. It is ready from the start, or never.
class VLJuceStreamedPlayerImplementation final : public VLJucePlayerImplementation {
public:
    VLJuceStreamedPlayerImplementation(VLJuceEngine& engine, const std::string& path);
    ~VLJuceStreamedPlayerImplementation() override;

    double getSourceSampleRate() const override;

private:
    bool isPlayerReady() const override { return reader_ != nullptr; }
    std::unique_ptr<juce::PositionableAudioSource> createSource() override;

    const std::unique_ptr<juce::AudioFormatReader> reader_;
    juce::TimeSliceThread thread_{"VLJuceStreamedPlayerImplementation"};
};
