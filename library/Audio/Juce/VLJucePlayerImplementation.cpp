/*
 * Builds and drives one chain per player: the source feeds a transport, the transport a resampler,
 * and the resampler a source player that the engine mixes. `setup` replaces an earlier chain, and
 * `unhook` takes it down, rendering one last block as a tail if it still sounds. The controls
 * forward to the chain; without one they have no effect there, and the getters for length,
 * position, volume and state give 0 or false. The speed alone is kept outside the chain and
 * carried into the next.
 */
#include "Audio/Juce/VLJucePlayerImplementation.h"

#include "Audio/Juce/VLJuceEngine.h"
#include "Audio/Juce/VLJuceTransport.h"
#include "Misc/VLDebug.h"

namespace {

constexpr double LowestSpeed = 0.0001;

/// Converts the source's rate, at some speed, to the rate of whichever device is open.
class Resampler final : public juce::ResamplingAudioSource {
public:
    // Until a device is known, its rate counts as the source's, so the ratio is just the speed.
    Resampler(juce::AudioSource& input, double sourceRate)
        : ResamplingAudioSource(&input, false, 2), sourceRate_(sourceRate), deviceRate_(sourceRate) {}

    void setSpeed(double speed) {
        speed_ = std::min(speed, HighestSpeed);
        // Source frames read per output frame: 44100 Hz on a 48000 Hz device at speed 2 gives
        // 44100 / 48000 * 2 = 1.8375.
        setResamplingRatio(sourceRate_ / deviceRate_ * speed_);
    }

    void prepareToPlay(int blockSize, double deviceRate) override {
        deviceRate_ = deviceRate;
        // Prepared for the highest speed, as it would otherwise grow its buffer on the audio thread.
        setResamplingRatio(sourceRate_ / deviceRate);
        // A block of 512 frames is announced as 512 * 16 = 8192. The ratio is that of speed 1
        // meanwhile, and `setSpeed` then puts the wanted one back.
        ResamplingAudioSource::prepareToPlay(static_cast<int>(blockSize * HighestSpeed), deviceRate);
        setSpeed(speed_);
    }

private:
    // Higher speeds are held to this, while the player's `getSpeed` goes on giving the one asked
    // for.
    static constexpr double HighestSpeed = 16;

    const double sourceRate_;
    std::atomic<double> deviceRate_;
    std::atomic<double> speed_ = 1;
};

/// Stays prepared when it is taken out of the mix while it sounds, so that it can render its tail.
class SourcePlayer final : public juce::AudioSourcePlayer {
public:
    void audioDeviceStopped() override {
        if (!keepPrepared)
            AudioSourcePlayer::audioDeviceStopped();
    }

    bool keepPrepared = false;
};

} // namespace

// The members stand in signal order, each reading from the one before, so they are destroyed from
// the player back to the source.
struct VLJucePlayerImplementation::Chain {
    Chain(std::unique_ptr<juce::PositionableAudioSource> input, double sourceRate)
        : source(std::move(input)), resampler(transport, sourceRate) {
        transport.setSource(source.get());
        player.setSource(&resampler);
    }

    std::unique_ptr<juce::PositionableAudioSource> source;
    VLJuceTransport transport;
    Resampler resampler;
    SourcePlayer player;
};

VLJucePlayerImplementation::VLJucePlayerImplementation(VLJuceEngine& engine) : engine_(engine) {}

VLJucePlayerImplementation::~VLJucePlayerImplementation() {
    VL_TRACE();
    unhook();
}

void VLJucePlayerImplementation::setup() {
    VL_TRACE();
    unhook();
    chain_ = std::make_unique<Chain>(createSource(), getSourceSampleRate());
    // A new resampler starts at speed 1, so the kept speed goes in before the engine mixes it.
    // Looping, volume and position belong to the chain and start afresh.
    setSpeed(speed_);
    engine_.hook(chain_->player);
}

void VLJucePlayerImplementation::unhook() {
    // Happens on the first `setup`, and in the destructor when a subclass has already called this.
    if (!chain_)
        return;
    // The tail is claimed before the player leaves the mix, because `keepPrepared` has to be set
    // by then. When `takeTail` gives null, the chain goes without one.
    VLOutputTails::Tail* tail = chain_->transport.isSounding() ? engine_.takeTail() : nullptr;
    chain_->player.keepPrepared = tail != nullptr;
    engine_.unhook(chain_->player);
    if (tail) {
        // Out of the mix, the chain is this thread's alone.
        chain_->transport.halt();
        float* channels[] = {tail->left.data(), tail->right.data()};
        chain_->player.audioDeviceIOCallbackWithContext(nullptr, 0, channels, 2, VLOutputTails::Frames, {});
        engine_.playTail(tail);
    }
    chain_.reset();
}

void VLJucePlayerImplementation::play() {
    if (chain_)
        chain_->transport.run();
}

void VLJucePlayerImplementation::stop() {
    if (chain_)
        chain_->transport.halt();
}

int VLJucePlayerImplementation::getLengthInSamples() const {
    return chain_ ? static_cast<int>(chain_->transport.getTotalLength()) : 0;
}

double VLJucePlayerImplementation::getLengthInSeconds() const {
    // Counted at the source's own rate, whatever the speed: 88200 frames at 44100 Hz are 2
    // seconds.
    return chain_ ? getLengthInSamples() / getSourceSampleRate() : 0;
}

bool VLJucePlayerImplementation::isPlaying() const {
    return chain_ && chain_->transport.isRunning();
}

void VLJucePlayerImplementation::setSpeed(double speed) {
    // NaN fails this comparison, so it becomes the lowest speed, as zero and negative values do.
    speed_ = speed > LowestSpeed ? speed : LowestSpeed;
    if (chain_)
        chain_->resampler.setSpeed(speed_);
}

void VLJucePlayerImplementation::setLooping(bool looping) {
    if (chain_)
        chain_->source->setLooping(looping);
}

bool VLJucePlayerImplementation::isLooping() const {
    return chain_ && chain_->source->isLooping();
}

void VLJucePlayerImplementation::setVolume(float volume) {
    if (chain_)
        chain_->transport.setVolume(volume);
}

float VLJucePlayerImplementation::getVolume() const {
    return chain_ ? chain_->transport.getGain() : 0;
}

void VLJucePlayerImplementation::setCurrentPositionInSamples(int position) {
    if (chain_)
        chain_->transport.seek(position);
}

int VLJucePlayerImplementation::getCurrentPositionInSamples() const {
    return chain_ ? static_cast<int>(chain_->transport.getNextReadPosition()) : 0;
}
