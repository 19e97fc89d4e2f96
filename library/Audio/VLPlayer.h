#pragma once

#include "Audio/VLAudioEngineLink.h"
#include "Misc/VLLifetime.h"

#include <functional>
#include <memory>

class VLPlayerImplementation;

/// One playing sound. It keeps its place over a pause of the audio engine. While there is no back-end its
/// commands do nothing and its queries answer 0. A callback may destroy the player. Engine thread only.
class VLPlayer {
public:
    virtual ~VLPlayer();

    /// Does nothing while playing.
    virtual void play();
    virtual void pause();
    /// Calls the stop callback when it was playing, and goes back to the start in any case.
    virtual void stop();
    virtual void resume();
    /// Loaded and able to play.
    bool isReady() const;
    virtual double getLengthInSeconds() const;
    virtual bool isPlaying() const;

    /// Pitch follows speed.
    virtual void setSpeed(double speed);
    virtual double getSpeed() const;
    virtual void setLooping(bool looping);
    virtual bool isLooping() const;
    /// Clamped to 0 ... 1.
    virtual void setVolume(float volume);
    virtual float getVolume() const;

    /// "Percent" is a fraction of the length, 0 to 1. A streamed player that has ended stands above 1.
    virtual void setCurrentPositionPercent(float percent);
    virtual void setCurrentPositionInSamples(int position);
    virtual void setCurrentPositionInSeconds(float seconds);
    virtual float getCurrentPositionPercent() const;
    virtual float getCurrentPositionInSeconds() const;
    virtual int getCurrentPositionInSamples() const;

    /// Runs when `stop` or the end of a range ends playback, always with false.
    virtual void setStopTrackCallback(std::function<void(bool)> callback);
    /// These two start the timer, and then run every frame, also while stopped.
    virtual void setTimeTrackCallback(std::function<void(float)> callback);
    virtual void setTimeTrackPercentCallback(std::function<void(float)> callback);
    virtual double getSourceSampleRate() const;

    /// Runs every frame between `resumeTimer` and `stopTimer`.
    virtual void update(float dt);
    void resumeTimer();
    void stopTimer();

    /// Run on the engine's events.
    virtual void createImplementation() = 0;
    virtual void destroyImplementation() = 0;

protected:
    VLPlayer();

    /// Calls the stop callback. False when that has destroyed the player.
    bool reportStop();

    std::unique_ptr<VLPlayerImplementation> implementation_;
    VLAudioEngineLink link_;
    VLLifetime lifetime_;

private:
    int getLengthInSamples() const;
    void onAudioEnginePaused();
    void onAudioEngineResume();

    int savedPosition_ = 0;
    std::function<void(bool)> stopCallback_;
    std::function<void(float)> timeCallback_;
    std::function<void(float)> percentCallback_;
};
