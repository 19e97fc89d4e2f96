/*
 * Plays a file from a buffer in memory. Once the holder has loaded the buffer, the chain is built
 * on it and the caller is told.
 */
#include "Audio/Juce/VLJuceMemoryPlayerImplementation.h"

#include "Audio/Juce/VLMemoryAudioSource.h"

VLJuceMemoryPlayerImplementation::VLJuceMemoryPlayerImplementation(VLJuceEngine& engine, const std::string& path,
                                                                   std::function<void(bool)> loaded)
    : VLJucePlayerImplementation(engine),
      VLAudioBufferHolder(path, VLAudioBuffer::ChannelLayout::Planar, [this, loaded = std::move(loaded)](bool success) {
          // The chain must exist before `loaded` runs, as the caller may play or seek from within
          // it.
          if (success)
              setup();
          loaded(success);
      }) {}

double VLJuceMemoryPlayerImplementation::getSourceSampleRate() const {
    return buffer_->getSampleRate();
}

bool VLJuceMemoryPlayerImplementation::isPlayerReady() const {
    return buffer_->isLoaded();
}

std::unique_ptr<juce::PositionableAudioSource> VLJuceMemoryPlayerImplementation::createSource() {
    return std::make_unique<VLMemoryAudioSource>(buffer_);
}
