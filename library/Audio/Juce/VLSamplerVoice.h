#pragma once

#include "Audio/Juce/VLSamplerSound.h"
#include "Audio/VLEnvelope.h"

#include <array>
#include <cstdint>

/// Plays a `VLSamplerSound` at its speed and volume, looping without a gap. After its release it stays busy, in
/// silence, until the end of the sound. Audio thread.
class VLSamplerVoice final : public juce::SamplerVoice {
public:
    bool canPlaySound(juce::SynthesiserSound* sound) override;
    void startNote(int note, float velocity, juce::SynthesiserSound* sound, int pitchWheel) override;
    void stopNote(float velocity, bool allowTailOff) override;
    void renderNextBlock(juce::AudioBuffer<float>& output, int start, int count) override;
    using SamplerVoice::renderNextBlock;

    bool isSilent() const { return envelope_.isIdle(); }
    /// Whether it plays, or has a tail still to play.
    bool isSounding() const { return !isSilent() || tailPlayed_ < VLEnvelope::FadeFrames; }
    bool isLooping() const { return sound_ && sound_->looping; }

private:
    /// Renders what the note would still sound over a release into `tail_`, to be mixed in the blocks that follow,
    /// so that a note taken over for another fades out instead of stopping in one sample.
    void keepTail();
    void mixTail(juce::AudioBuffer<float>& output, int start, int count);
    /// Lets go of the sound at once.
    void finish();

    /// The base holds the reference.
    const VLSamplerSound* sound_ = nullptr;
    /// In frames of the sound, with 32 bits of fraction, so that a loop gathers no rounding error as it wraps.
    std::uint64_t position_ = 0;
    float velocity_ = 1;
    VLEnvelope envelope_;
    /// Whether the sound looped in the last block, and so whether its release goes on across the seam: the pads let
    /// go of a loop as they stop it.
    bool loopedLastBlock_ = false;
    bool releaseLoops_ = false;
    std::array<std::array<float, VLEnvelope::FadeFrames>, 2> tail_{};
    int tailPlayed_ = VLEnvelope::FadeFrames;
};
