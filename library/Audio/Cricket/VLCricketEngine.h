#pragma once

#include "Audio/VLAudioEngineImplementation.h"

#include <atomic>
#include <mutex>

/// The back-end on the platform's audio kit. It has no input, and its IO callback gets copies of what was played.
class VLCricketEngine final : public VLAudioEngineImplementation {
public:
    ~VLCricketEngine() override;

    int activeInputChannels() override { return 0; }
    int activeOutputChannels() override;
    void setInputChannels(int) override {}
    double getDeviceSampleRate() override;
    /// Of the last block; 0 before the first.
    int getAudioBufferSize() override { return bufferSize_; }
    float getOutputLevel() override { return 0; }
    void setUseOutputLevelMeter(bool) override {}

    void pause() override;
    void resume() override;
    void shutDown() override;
    void initialize() override;
    void setAudioIOCallback(IOCallback callback) override;

    std::unique_ptr<VLSynthesizerImplementation> createSynthesizerImplementation() override;
    std::unique_ptr<VLPlayerImplementation> createStreamedPlayerImplementation(const std::string& path) override;
    std::unique_ptr<VLPlayerImplementation> createMemoryPlayerImplementation(const std::string& path,
                                                                             std::function<void(bool)> loaded) override;

private:
    /// Render thread.
    void handOn(const float* samples, int frames, int channels);

    std::mutex callbackLock_;
    IOCallback callback_;
    std::atomic<int> bufferSize_ = 0;
    bool initialized_ = false;
};
