#pragma once

#include "Audio/VLPlayerImplementation.h"

namespace juce {
class PositionableAudioSource;
}
class VLJuceEngine;

/// Plays a subclass's source through a transport and a resampler into the device manager's mix.
/// Until `setup` has built that chain, only the speed can be set.
class VLJucePlayerImplementation : public VLPlayerImplementation {
public:
    ~VLJucePlayerImplementation() override;

    void play() override;
    /// The position stays where it is.
    void stop() override;
    void pause() override { stop(); }
    void resume() override { play(); }
    bool isReady() const override { return isPlayerReady(); }
    int getLengthInSamples() const override;
    double getLengthInSeconds() const override;
    bool isPlaying() const override;
    void setSpeed(double speed) override;
    double getSpeed() const override { return speed_; }
    void setLooping(bool looping) override;
    bool isLooping() const override;
    void setVolume(float volume) override;
    float getVolume() const override;
    void setCurrentPositionInSamples(int position) override;
    int getCurrentPositionInSamples() const override;

protected:
    explicit VLJucePlayerImplementation(VLJuceEngine& engine);

    virtual bool isPlayerReady() const = 0;
    virtual std::unique_ptr<juce::PositionableAudioSource> createSource() = 0;

    void setup();
    /// Takes the chain out of the mix and deletes it. A subclass calls it before it frees what its source reads.
    void unhook();

private:
    struct Chain;

    VLJuceEngine& engine_;
    double speed_ = 1;
    std::unique_ptr<Chain> chain_;
};
