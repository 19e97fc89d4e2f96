#pragma once

#include <memory>

class VLAudioBuffer;

/// A back-end's side of one `VLPlayer`. Lengths and positions count frames of the source.
/// Engine thread only.
class VLPlayerImplementation {
public:
    virtual ~VLPlayerImplementation() = default;

    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool isReady() const = 0;
    virtual int getLengthInSamples() const = 0;
    virtual double getLengthInSeconds() const = 0;
    virtual bool isPlaying() const = 0;
    virtual void setSpeed(double speed) = 0;
    virtual double getSpeed() const = 0;
    virtual void setLooping(bool looping) = 0;
    virtual bool isLooping() const = 0;
    virtual void setVolume(float volume) = 0;
    virtual float getVolume() const = 0;
    virtual void setCurrentPositionInSamples(int position) = 0;
    virtual int getCurrentPositionInSamples() const = 0;
    virtual double getSourceSampleRate() const = 0;
    /// The decoded sound of a memory player; null for any other.
    virtual std::shared_ptr<VLAudioBuffer> getAudioBuffer() const { return nullptr; }
};
