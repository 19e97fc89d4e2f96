#pragma once

#include "Audio/Juce/VLOutputTails.h"
#include "Audio/VLAudioEngineImplementation.h"
#include "audio/OutputFade.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <mutex>

/// The back-end on JUCE's device manager, which mixes the players and synthesizers that are hooked to it.
class VLJuceEngine final : public VLAudioEngineImplementation, private juce::AudioDeviceManager {
public:
    ~VLJuceEngine() override;

    int activeInputChannels() override;
    int activeOutputChannels() override;
    void setInputChannels(int count) override;
    double getDeviceSampleRate() override;
    int getAudioBufferSize() override;
    float getOutputLevel() override;
    void setUseOutputLevelMeter(bool use) override;
    float getInputLevel() const;
    void setUseInputLevelMeter(bool use);

    /// Fades the output out and returns: the device closes once the fade has been heard, as
    /// `audio::Connection::closeOnceFaded` has it.
    void pause() override;
    /// Fades the output in. A close still under way is called off; a closed device opens again, without waiting for
    /// the sound server.
    void resume() override;
    void shutDown() override;
    void initialize() override;
    void setAudioIOCallback(IOCallback callback) override;

    std::unique_ptr<VLSynthesizerImplementation> createSynthesizerImplementation() override;
    std::unique_ptr<VLPlayerImplementation> createStreamedPlayerImplementation(const std::string& path) override;
    std::unique_ptr<VLPlayerImplementation> createMemoryPlayerImplementation(const std::string& path,
                                                                             std::function<void(bool)> loaded) override;

    /// Adds `callback` to the mix. It stays there while the device is closed and opened again.
    void hook(juce::AudioIODeviceCallback& callback);
    /// Waits for the block in progress.
    void unhook(juce::AudioIODeviceCallback& callback);
    /// What an unhooked callback still sounds goes into the tail, which `playTail` then mixes into the blocks that
    /// follow. Null while the device is paused or closed, which has let go of every sound already, or when too many
    /// tails play.
    VLOutputTails::Tail* takeTail();
    void playTail(VLOutputTails::Tail* tail) { tails_.play(tail); }

private:
    void createAudioDeviceTypes(juce::OwnedArray<juce::AudioIODeviceType>& types) override;
    /// Audio thread, once the device manager has mixed the block.
    void audioDeviceIOCallbackInt(const float** inputs, int inputCount, float** outputs, int outputCount, int frames);
    /// With `deviceLock_` held.
    void reinitialize(int inputs, int outputs);
    void close();

    /// Guards the device, which `setInputChannels` may replace from any thread. The audio thread never takes it.
    std::mutex deviceLock_;
    bool running_ = false;
    LevelMeter::Ptr inputMeter_;
    LevelMeter::Ptr outputMeter_;
    audio::OutputFade fade_;
    VLOutputTails tails_;
    std::mutex callbackLock_;
    IOCallback callback_;
};
