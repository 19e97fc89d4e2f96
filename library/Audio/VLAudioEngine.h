#pragma once

#include "Audio/VLAudioEngineImplementation.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace bus {
class EventBus;
}
namespace juce {
class ScopedJuceInitialiser_GUI;
}
class VLBaseAudioIOCallback;

/// The one audio engine of the process: it owns a back-end, makes the implementations of players and
/// synthesizers, and shows every audio block to the registered IO callbacks.
/// Engine thread only, except where said. Without a back-end the queries answer 0 and the factories null.
class VLAudioEngine {
public:
    /// Posted while the device still runs.
    struct EventAudioPause {};
    /// Posted once the device runs again.
    struct EventAudioResume {};
    struct EventCreateImplementation {};
    /// Posted while the back-end still exists.
    struct EventDestroyImplementation {};

    struct AudioConfig {
        std::string engine;
    };

    /// IO callbacks, not owned, by ascending priority.
    class AudioIOCallbackArray {
    public:
        void addAudioIOCallback(VLBaseAudioIOCallback* callback);
        void removeAudioIOCallback(VLBaseAudioIOCallback* callback);
        void sort();

        auto begin() const { return callbacks_.begin(); }
        auto end() const { return callbacks_.end(); }

    private:
        std::vector<VLBaseAudioIOCallback*> callbacks_;
    };

    VLAudioEngine();
    virtual ~VLAudioEngine();

    /// The engine that the application object owns, or null while there is none.
    static VLAudioEngine* current();

    /// Starts the back-end that `config/audio.json` names. A second call replaces the back-end and keeps the bus.
    void initialize();
    /// Has players and synthesizers drop their implementations, then ends the back-end.
    void shutDown();
    /// Leaves the configuration as it is when the file is missing or does not parse.
    void loadConfiguration(const std::string& path);
    /// Shuts the current back-end down and installs `backEnd`; with `start`, also opens it and has
    /// players and synthesizers move over to it.
    void changeImplementation(std::unique_ptr<VLAudioEngineImplementation> backEnd, bool start);

    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    /// Any thread. 0 switches the microphone off.
    void setInputChannels(int count);
    int activeInputChannels() const;
    int activeOutputChannels() const;
    double getDeviceSampleRate() const;
    int getAudioBufferSize() const;
    float getOutputLevel() const;
    void setUseOutputLevelMeter(bool use);

    virtual std::unique_ptr<VLSynthesizerImplementation> createSynthesizerImplementation();
    virtual std::unique_ptr<VLPlayerImplementation> createStreamedPlayerImplementation(const std::string& path);
    virtual std::unique_ptr<VLPlayerImplementation> createMemoryPlayerImplementation(const std::string& path,
                                                                                     std::function<void(bool)> loaded);

    /// Waits for the block in progress. A callback added twice is called twice a block.
    void addAudioIOCallback(VLBaseAudioIOCallback* callback);
    /// Waits for the block in progress and removes one registration.
    void removeAudioIOCallback(VLBaseAudioIOCallback* callback);
    /// Audio thread.
    void audioDeviceIOCallback(const float** inputs, int inputCount, float** outputs, int outputCount, int frames);

    /// The counter holds the sounds that are being reloaded after a change of back-end.
    void incrementPendingImplementationCounter();
    void decrementPendingImplementationCounter();
    bool isImplementationReady() const { return pendingImplementations_ == 0; }
    /// `callback` runs whenever the counter falls to 0.
    void setImplementationReadyCallback(std::function<void()> callback);

    /// Carries the four events above.
    const std::shared_ptr<bus::EventBus>& getEventBus() const { return eventBus_; }

private:
    std::mutex callbackLock_;
    AudioIOCallbackArray callbacks_;
    std::shared_ptr<bus::EventBus> eventBus_;
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> messageManager_;
    std::unique_ptr<VLAudioEngineImplementation> backEnd_;
    int pendingImplementations_ = 0;
    std::function<void()> readyCallback_;
    AudioConfig config_;
    bool paused_ = false;
};
