#pragma once

#include <functional>
#include <memory>
#include <string>

class VLPlayerImplementation;
class VLSynthesizerImplementation;

/// An audio back-end. Deleting it releases the device; what it created must be deleted before it.
class VLAudioEngineImplementation {
public:
    using IOCallback =
        std::function<void(const float** inputs, int inputCount, float** outputs, int outputCount, int frames)>;

    virtual ~VLAudioEngineImplementation() = default;

    virtual int activeInputChannels() = 0;
    virtual int activeOutputChannels() = 0;
    /// Any thread. A back-end without input ignores it.
    virtual void setInputChannels(int count) = 0;
    virtual double getDeviceSampleRate() = 0;
    /// Frames a block.
    virtual int getAudioBufferSize() = 0;
    /// 0 while metering is off or unsupported.
    virtual float getOutputLevel() = 0;
    virtual void setUseOutputLevelMeter(bool use) = 0;

    virtual void pause() = 0;
    virtual void resume() = 0;
    /// Stops for good.
    virtual void shutDown() = 0;
    /// Opens the device and starts calling the IO callback.
    virtual void initialize() = 0;
    /// `callback` runs on the audio thread once a block, after the players and voices are mixed.
    virtual void setAudioIOCallback(IOCallback callback) = 0;

    virtual std::unique_ptr<VLSynthesizerImplementation> createSynthesizerImplementation() = 0;
    virtual std::unique_ptr<VLPlayerImplementation> createStreamedPlayerImplementation(const std::string& path) = 0;
    /// `loaded` runs once, later, on the engine thread, unless the player is deleted first.
    virtual std::unique_ptr<VLPlayerImplementation>
    createMemoryPlayerImplementation(const std::string& path, std::function<void(bool)> loaded) = 0;
};
