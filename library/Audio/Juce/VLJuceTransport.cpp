/*
 * Plays a source under one mutex, so that starting, halting, seeking and the audio callback cannot
 * interleave. `halt` renders the fade-out into `fade_` at once, and the blocks that follow add it
 * to their output, running or not, until `fadePlayed_` reaches `FadeFrames`. `run` sets `risen_`,
 * from which later blocks scale up the start of the sound.
 */
#include "Audio/Juce/VLJuceTransport.h"

void VLJuceTransport::run() {
    const std::lock_guard lock(mutex_);
    // An empty block settles the gain, which would otherwise ramp from what it was when the transport halted.
    if (!running_) {
        // Called by its base name, since this class's own override would lock `mutex_` a second
        // time.
        AudioTransportSource::getNextAudioBlock({&fade_, 0, 0});
        // A sound's own start is played as it is; one from inside it would begin with a step.
        risen_ = getNextReadPosition() > 0 ? 0 : FadeFrames;
    }
    start();
    running_ = true;
}

void VLJuceTransport::halt() {
    const std::lock_guard lock(mutex_);
    if (isRunning() && heard_) {
        const juce::int64 position = getNextReadPosition();
        AudioTransportSource::getNextAudioBlock(juce::AudioSourceChannelInfo(fade_));
        // Rendering the fade has moved the source on, and a later `run` is to resume from where
        // the halt came.
        setNextReadPosition(position);
        fade_.applyGainRamp(0, FadeFrames, 1, 0);
        fadePlayed_ = 0;
    }
    running_ = false;
    heard_ = false;
}

bool VLJuceTransport::isSounding() {
    const std::lock_guard lock(mutex_);
    return isRunning() || fadePlayed_ < FadeFrames;
}

void VLJuceTransport::seek(juce::int64 position) {
    const std::lock_guard lock(mutex_);
    setNextReadPosition(position);
}

void VLJuceTransport::setVolume(float volume) {
    const std::lock_guard lock(mutex_);
    setGain(volume);
}

void VLJuceTransport::releaseResources() {
    const std::lock_guard lock(mutex_);
    heard_ = false;
    // A fade still waiting is given up, or `isSounding` would stay true with no device to play it.
    fadePlayed_ = FadeFrames;
    AudioTransportSource::releaseResources();
}

void VLJuceTransport::getNextAudioBlock(const juce::AudioSourceChannelInfo& block) {
    const std::lock_guard lock(mutex_);
    heard_ = running_;
    if (running_) {
        AudioTransportSource::getNextAudioBlock(block);
        rise(block);
    } else {
        block.clearActiveBufferRegion();
    }

    // With 30 fade frames left, a block of 100 gets those 30 and the next block none.
    const int frames = std::min(block.numSamples, FadeFrames - fadePlayed_);
    for (int channel = 0; channel < std::min(block.buffer->getNumChannels(), fade_.getNumChannels()); ++channel)
        block.buffer->addFrom(channel, block.startSample, fade_, channel, fadePlayed_, frames);
    fadePlayed_ += frames;
}

void VLJuceTransport::rise(const juce::AudioSourceChannelInfo& block) {
    const int frames = std::min(block.numSamples, FadeFrames - risen_);
    for (int channel = 0; channel < block.buffer->getNumChannels(); ++channel) {
        float* samples = block.buffer->getWritePointer(channel, block.startSample);
        for (int frame = 0; frame < frames; ++frame)
            samples[frame] *= static_cast<float>(risen_ + frame + 1) / FadeFrames;
    }
    // Moved on after the loop, so that every channel gets the same gains, the last of them exactly
    // 1.
    risen_ += std::max(frames, 0);
}
