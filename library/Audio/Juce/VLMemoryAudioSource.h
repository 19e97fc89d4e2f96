#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>
#include <memory>

class VLAudioBuffer;

/// A source over samples in memory. One channel feeds every output channel.
class VLMemoryAudioSource final : public juce::PositionableAudioSource {
public:
    /// `samples` may refer to somebody else's channels, which must then outlive the source.
    VLMemoryAudioSource(juce::AudioBuffer<float> samples, bool looping);
    /// Plays a planar buffer in place, and follows it when a tempo change resizes it.
    explicit VLMemoryAudioSource(std::shared_ptr<VLAudioBuffer> buffer);

    /// Goes back to the start.
    void prepareToPlay(int, double) override { position_ = 0; }
    void releaseResources() override {}
    void getNextAudioBlock(const juce::AudioSourceChannelInfo& block) override;

    void setNextReadPosition(juce::int64 position) override { position_ = std::max<juce::int64>(position, 0); }
    juce::int64 getNextReadPosition() const override { return position_; }
    juce::int64 getTotalLength() const override;
    bool isLooping() const override { return looping_; }
    void setLooping(bool looping) override { looping_ = looping; }

private:
    void copyFrom(const juce::AudioBuffer<float>& samples, const juce::AudioSourceChannelInfo& block);

    const juce::AudioBuffer<float> samples_;
    const std::shared_ptr<VLAudioBuffer> buffer_;
    std::atomic<juce::int64> position_ = 0;
    std::atomic<bool> looping_ = false;
};
