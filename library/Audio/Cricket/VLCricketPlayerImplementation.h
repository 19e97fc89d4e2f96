#pragma once

#include "Audio/VLPlayerImplementation.h"
#include "audio/Sound.h"

/// What the memory player and the streamed player share. Without a sound its commands do nothing and its queries
/// answer 0.
class VLCricketPlayerImplementation : public VLPlayerImplementation {
public:
    void play() override;
    /// Stops, and remembers where; `play` and `resume` go on from there.
    void pause() override;
    void resume() override;
    int getLengthInSamples() const override;
    double getLengthInSeconds() const override;
    bool isPlaying() const override;
    void setSpeed(double speed) override;
    double getSpeed() const override;
    void setLooping(bool looping) override;
    bool isLooping() const override;
    void setVolume(float volume) override;
    float getVolume() const override;
    void setCurrentPositionInSamples(int position) override;
    int getCurrentPositionInSamples() const override;
    double getSourceSampleRate() const override;

protected:
    audio::SoundPtr<> sound_;

private:
    int pausedPosition_ = 0;
    bool paused_ = false;
};
