#pragma once

#include "Audio/VLEnvelope.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <mutex>

/// A transport that stops without waiting. JUCE's own `stop` blocks until the audio thread has played the fade-out,
/// which takes a second when no device is pulling; this one renders the fade itself and leaves it to be picked up.
/// A start from inside the sound rises from silence over as many frames, so that it does not click.
class VLJuceTransport final : public juce::AudioTransportSource {
public:
    void run();
    /// The position stays where it is.
    void halt();
    bool isRunning() const { return running_ && isPlaying(); }
    /// Whether it plays, or has a fade still to play.
    bool isSounding();
    /// These wait for the block in progress, which would otherwise overwrite the change.
    void seek(juce::int64 position);
    void setVolume(float volume);

    void releaseResources() override;
    void getNextAudioBlock(const juce::AudioSourceChannelInfo& block) override;

private:
    /// Lifts the start of what `run` began. Under the lock.
    void rise(const juce::AudioSourceChannelInfo& block);

    static constexpr int FadeFrames = VLEnvelope::FadeFrames;

    std::mutex mutex_;
    bool running_ = false;
    /// Whether the device has played anything since `run`, and so whether there is something to fade out.
    bool heard_ = false;
    juce::AudioBuffer<float> fade_{2, FadeFrames};
    int fadePlayed_ = FadeFrames;
    /// How far the rise after `run` has come.
    int risen_ = FadeFrames;
};
