#pragma once

#include "audio/OutputFade.h"
#include "audio/SoundSource.h"

#include <array>
#include <atomic>
#include <memory>
#include <span>

namespace audio {

/// A source as the `Mixer` plays it. Its commands reach the render thread at the next block, but the queries
/// answer at once as if they had. Engine thread only.
class Sound {
public:
    /// The length of the fade of a sound that is released or destroyed while it plays, in frames of its source.
    static constexpr int FadeFrames = OutputFade::Frames;

    struct Destroyer {
        void operator()(Sound* sound) const { sound->destroy(); }
    };

    explicit Sound(std::shared_ptr<SoundSource> source);
    /// Hands the sound to the mixer, which deletes it once the render thread has let go of it. A sound that plays
    /// fades out first, as `release` has it, unless the mixer is suspended.
    void destroy();

    /// Plays on from the play position, or from the start when that is at the end.
    /// A source that is not ready yet starts when it is.
    virtual void play();
    /// Stops at once and goes back to the start.
    void stop();
    /// Fades out, and then stops as `stop` does. Nothing when it does not play, or fades out already.
    void release();

    bool isReady() const { return source_->isReady(); }
    /// Also while it fades out, or waits for its source to become ready.
    bool isPlaying() const;
    bool isFadingOut() const { return fadeRequested_ && isPlaying(); }

    /// A position set during a fade-out is where the sound stands after it.
    void setPlayPosition(int frame);
    void setPlayPositionMs(float milliseconds);
    int getPlayPosition() const;

    /// Passes after the first, or `SampleInfo::LoopForever`.
    void setLoopCount(int count);
    int getLoopCount() const { return loopCount_; }
    void setVolume(float volume) { volume_ = volume; }
    float getVolume() const { return volume_; }
    /// Pitch follows speed.
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }

    /// These are 0 until the source is ready.
    int getLength() const;
    float getLengthMs() const;
    int getSampleRate() const;

protected:
    using SourceAction = void (*)(SoundSource&);

    virtual ~Sound() = default;

    /// What the render thread runs on the source to begin the fade of `release`; none has the mixer fade the sound.
    virtual SourceAction releaseAction() const { return nullptr; }
    /// As `play`; the render thread runs `begin` on the source just before.
    void playAfter(SourceAction begin);
    /// The render thread runs `beginFade` on the source, which plays on until it is done. Without `beginFade` the
    /// mixer fades the sound out itself.
    void fadeOut(SourceAction beginFade);

private:
    friend class Mixer;

    struct Command {
        enum class Kind { Play, Stop, FadeOut, Seek, SetLoopCount };

        Sound* sound;
        Kind kind;
        int value;
        SourceAction action;
    };

    /// What the engine thread can ask about.
    struct Status {
        bool playing = false;
        int position = 0;
    };

    Status status() const;
    void post(Command::Kind kind, Status outcome, int value = 0, SourceAction action = nullptr);

    // The render thread's side.
    void apply(const Command& command);
    /// Adds `frames` frames to the stereo `output`, using `scratch` for the source's.
    void mix(float* output, int frames, int outputRate, std::span<float> scratch);
    void resample(float* output, int frames, double step, float gainStep, float* scratch);
    void finish(int position);
    void seek(int frame);
    void publish();

    const std::shared_ptr<SoundSource> source_;

    // The engine thread's.
    Status expected_;
    bool fadeRequested_ = false;
    int loopCount_ = 0;

    // Shared.
    std::atomic<int> pendingCommands_ = 0;
    std::atomic<bool> publishedPlaying_ = false;
    std::atomic<int> publishedPosition_ = 0;
    std::atomic<float> volume_ = 1;
    std::atomic<float> speed_ = 1;

    // The render thread's.
    bool playing_ = false;
    bool fading_ = false;
    /// What the mixer's own fade-out has left of the level; 1 when none runs.
    float release_ = 1;
    bool releasing_ = false;
    /// Set by a seek during a fade-out; else negative.
    int positionAfterFade_ = -1;
    float gain_ = 1;
    /// Frames read from the source that the next block still interpolates from, and how far into the first it is.
    std::array<float, 4> heldFrames_{};
    int heldCount_ = 0;
    double fraction_ = 0;
    Sound* nextPlaying_ = nullptr;
    /// Whether it is in the mixer's list of playing sounds, which only the render thread walks.
    std::atomic<bool> linked_ = false;
};

template <typename T = Sound>
using SoundPtr = std::unique_ptr<T, Sound::Destroyer>;

} // namespace audio
