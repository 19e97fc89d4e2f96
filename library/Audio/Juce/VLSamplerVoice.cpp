/*
 * Renders one note of a sampled sound, resampled by linear interpolation and shaped by an
 * envelope. `startNote` sets the position and envelope that `renderNextBlock` then moves on, block
 * by block, until `finish` lets go of the sound. A note stopped without a tail-off has its fade
 * rendered ahead into `tail_`, which later blocks mix in while the voice may already play another
 * note.
 */
#include "Audio/Juce/VLSamplerVoice.h"

#include <cmath>

namespace {

// Positions are fixed point, whole frames above and the fraction in the low 32 bits: frame 4.5 is
// 4.5 * 2^32, which gives index 4 and blend 0.5.
constexpr int FractionBits = 32;
constexpr std::uint64_t OneFrame = std::uint64_t{1} << FractionBits;
// Keeps the step above zero, as `renderNextBlock` divides by it.
constexpr double LowestRatio = 1e-4;
constexpr double HighestRatio = 256;

struct Stereo {
    const float* left;
    const float* right;
};

/// Adds `ramp.frames` frames of `sound`, read between its samples, to `left` and `right`.
void mix(Stereo sound, std::uint64_t position, std::uint64_t step, VLEnvelope::Ramp ramp, float gain, float* left,
         float* right) {
    float level = ramp.before * gain;
    const float slope = ramp.slope * gain;
    for (int frame = 0; frame < ramp.frames; ++frame, position += step) {
        const std::uint64_t index = position >> FractionBits;
        const float blend = static_cast<float>(static_cast<std::uint32_t>(position)) * (1.f / OneFrame);
        const float leftSample = sound.left[index] + blend * (sound.left[index + 1] - sound.left[index]);
        const float rightSample = sound.right[index] + blend * (sound.right[index + 1] - sound.right[index]);
        level += slope;
        left[frame] += level * leftSample;
        right[frame] += level * rightSample;
    }
}

} // namespace

bool VLSamplerVoice::canPlaySound(juce::SynthesiserSound* sound) {
    return dynamic_cast<VLSamplerSound*>(sound) != nullptr;
}

void VLSamplerVoice::startNote(int, float velocity, juce::SynthesiserSound* sound, int) {
    sound_ = static_cast<VLSamplerSound*>(sound);
    loopedLastBlock_ = sound_->looping;
    releaseLoops_ = false;
    position_ = 0;
    velocity_ = velocity;
    envelope_.noteOn();
}

void VLSamplerVoice::stopNote(float, bool allowTailOff) {
    if (allowTailOff) {
        // A second stop during the release must not replace the choice. The setting of the last
        // block counts, so that a loop switched off together with its note still fades across the
        // seam.
        if (!envelope_.isReleasing())
            releaseLoops_ = loopedLastBlock_;
        envelope_.noteOff();
        return;
    }
    // Has to come before `finish`, which drops the sound and resets the envelope that the tail is
    // rendered from.
    keepTail();
    finish();
}

void VLSamplerVoice::finish() {
    sound_ = nullptr;
    envelope_.reset();
    clearCurrentNote();
}

void VLSamplerVoice::keepTail() {
    if (!sound_ || isSilent())
        return;
    // Whatever is left of an earlier tail goes into this one.
    std::array<std::array<float, VLEnvelope::FadeFrames>, 2> earlier{};
    for (int channel = 0; channel < 2; ++channel)
        std::copy(tail_[channel].begin() + tailPlayed_, tail_[channel].end(), earlier[channel].begin());
    tail_ = earlier;
    // Marks the tail as played while it is the render target, or `mixTail` would add it to itself.
    tailPlayed_ = VLEnvelope::FadeFrames;

    envelope_.noteOff();
    float* channels[] = {tail_[0].data(), tail_[1].data()};
    juce::AudioBuffer<float> tail(channels, 2, VLEnvelope::FadeFrames);
    renderNextBlock(tail, 0, VLEnvelope::FadeFrames);
    tailPlayed_ = 0;
}

void VLSamplerVoice::mixTail(juce::AudioBuffer<float>& output, int start, int count) {
    const int frames = std::min(count, VLEnvelope::FadeFrames - tailPlayed_);
    if (frames <= 0)
        return;
    if (output.getNumChannels() > 1) {
        for (int channel = 0; channel < 2; ++channel)
            output.addFrom(channel, start, tail_[channel].data() + tailPlayed_, frames);
    } else {
        output.addFrom(0, start, tail_[0].data() + tailPlayed_, frames, 0.5f);
        output.addFrom(0, start, tail_[1].data() + tailPlayed_, frames, 0.5f);
    }
    tailPlayed_ += frames;
}

void VLSamplerVoice::renderNextBlock(juce::AudioBuffer<float>& output, int start, int count) {
    // Before the check for a sound, because a tail outlasts its note.
    mixTail(output, start, count);
    if (!sound_)
        return;
    const bool unloaded = sound_->unloaded;
    if (unloaded)
        envelope_.noteOff();

    const juce::AudioBuffer<float>& data = *sound_->getAudioData();
    // For a mono sound both pointers are channel 0.
    const Stereo samples{data.getReadPointer(0), data.getReadPointer(data.getNumChannels() - 1)};
    const int lastIndex = sound_->getLength() - 1;
    // From here on, interpolation would read past the last frame, so the two-frame seam arrays
    // stand in for the data.
    const std::uint64_t lastFrame = lastIndex * OneFrame;
    const std::uint64_t end = lastFrame + OneFrame;
    const bool looping = sound_->looping || (releaseLoops_ && envelope_.isReleasing());
    loopedLastBlock_ = sound_->looping;
    // The last frame leads into the first of the next pass, or into silence.
    const float seamLeft[] = {samples.left[lastIndex], looping ? samples.left[0] : 0};
    const float seamRight[] = {samples.right[lastIndex], looping ? samples.right[0] : 0};

    const double ratio = sound_->getSampleRate() / getSampleRate() * sound_->speed;
    // A 44100 Hz sound on a 48000 Hz device at speed 1 steps by 0.91875 frames.
    const auto step = static_cast<std::uint64_t>(
        std::llround(std::fmin(std::fmax(ratio, LowestRatio), HighestRatio) * static_cast<double>(OneFrame)));
    const bool stereo = output.getNumChannels() > 1;
    // With one output channel, left and right are added into the same samples, so each counts
    // half.
    const float gain = sound_->volume * velocity_ * (stereo ? 1.f : 0.5f);
    float* left = output.getWritePointer(0, start);
    float* right = output.getWritePointer(stereo ? 1 : 0, start);

    for (int done = 0; done < count;) {
        const bool atSeam = position_ >= lastFrame;
        // Rounded up: from 7.5 to a limit of 10 at step 1 it takes 3 frames, read at 7.5, 8.5 and
        // 9.5. The position is below the limit here, so at least one frame results.
        const std::uint64_t framesToLimit = ((atSeam ? end : lastFrame) - position_ + step - 1) / step;
        // Asked before the envelope advances, so that the ramp which ends in silence is still
        // mixed.
        const bool silent = isSilent();
        const auto ramp = envelope_.advance(static_cast<int>(std::min<std::uint64_t>(framesToLimit, count - done)));
        if (!silent)
            mix(atSeam ? Stereo{seamLeft, seamRight} : samples, atSeam ? position_ - lastFrame : position_, step, ramp,
                gain, left + done, right + done);
        done += ramp.frames;
        position_ += ramp.frames * step;

        // A looping voice that has fallen silent runs on to the end of its pass, but an unloaded
        // sound is let go of at once.
        if ((position_ >= end && (!looping || isSilent())) || (unloaded && isSilent())) {
            finish();
            return;
        }
        // Keeps the overshoot, so that the loop stays in time: in a sound of 10 frames, 10.5
        // becomes 0.5.
        position_ %= end;
    }
}
