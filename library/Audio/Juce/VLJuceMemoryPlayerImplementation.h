/*
 * Declares a player that is ready once its buffer has loaded from the path.
 */
#pragma once

#include "Audio/Juce/VLJucePlayerImplementation.h"
#include "Audio/VLAudioBufferHolder.h"

/* The player is the first base, so it is already built when the holder receives the callback that
   runs `setup`. */
class VLJuceMemoryPlayerImplementation final : public VLJucePlayerImplementation, private VLAudioBufferHolder {
public:
    VLJuceMemoryPlayerImplementation(VLJuceEngine& engine, const std::string& path, std::function<void(bool)> loaded);

    double getSourceSampleRate() const override;
    std::shared_ptr<VLAudioBuffer> getAudioBuffer() const override { return buffer_; }

private:
    bool isPlayerReady() const override;
    std::unique_ptr<juce::PositionableAudioSource> createSource() override;
};
