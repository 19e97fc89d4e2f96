/*
 * Controls and renders one sound. The public methods post commands together with the outcome they
 * expect, and status() reports that outcome until the mixer has applied them; after that it
 * reports what publish() stored. On the rendering side apply() carries out a command, and mix()
 * resamples the source to the output rate and adds it to the block. Both end by publishing, so
 * that the controlling side need not touch the playback state.
 */
#include "audio/Sound.h"

#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

/// Source frames an output frame: bounded, so that the scratch space always serves at least one.
constexpr double MinStep = 1e-4;
constexpr double MaxStep = 256;
/// What one pass reads beyond `frames * step`.
constexpr int ReadAhead = 4;

} // namespace

Sound::Sound(std::shared_ptr<SoundSource> source) : source_(std::move(source)) {}

void Sound::destroy() {
    Mixer& mixer = Mixer::shared();
    // A release fades the sound out while it waits among the retired ones; a sound that cannot
    // fade is stopped.
    if (mixer.isRunning() && isReady())
        release();
    else
        stop();
    mixer.retire(this);
}

void Sound::play() {
    playAfter(nullptr);
}

void Sound::playAfter(SourceAction begin) {
    const int position = getPlayPosition();
    fadeRequested_ = false;
    // A sound at its end starts over. An unready source has length 0, which any position would
    // reach, so the position is compared only when it is ready and one chosen during loading is
    // kept.
    post(Command::Kind::Play, {true, isReady() && position >= getLength() ? 0 : position}, 0, begin);
}

void Sound::stop() {
    post(Command::Kind::Stop, {false, 0});
}

void Sound::release() {
    if (isPlaying() && !isFadingOut())
        fadeOut(releaseAction());
}

void Sound::fadeOut(SourceAction beginFade) {
    fadeRequested_ = true;
    post(Command::Kind::FadeOut, status(), 0, beginFade);
}

bool Sound::isPlaying() const {
    return status().playing && !source_->isFailed();
}

void Sound::setPlayPosition(int frame) {
    // Until the source is ready there is no length to limit the frame to, so only negative frames
    // are corrected.
    frame = std::max(isReady() ? std::min(frame, getLength()) : frame, 0);
    post(Command::Kind::Seek, {status().playing, frame}, frame);
}

void Sound::setPlayPositionMs(float milliseconds) {
    // 500 ms at 44100 frames a second is frame 22050. With an unready source the rate and the
    // length are both 0, so the result is frame 0.
    const double frame = std::fmin(std::fmax(milliseconds / 1000.0 * getSampleRate(), 0), getLength());
    setPlayPosition(static_cast<int>(frame));
}

int Sound::getPlayPosition() const {
    return status().position;
}

void Sound::setLoopCount(int count) {
    loopCount_ = count;
    post(Command::Kind::SetLoopCount, status(), count);
}

int Sound::getLength() const {
    return isReady() ? source_->getNumBlocks() : 0;
}

float Sound::getLengthMs() const {
    return isReady() ? static_cast<float>(1000.0 * getLength() / getSampleRate()) : 0;
}

int Sound::getSampleRate() const {
    return isReady() ? source_->getSampleInfo().sampleRate : 0;
}

Sound::Status Sound::status() const {
    // The published values are older than the pending commands; thanks to the expected ones,
    // isPlaying() can be true right after play().
    return pendingCommands_ > 0 ? expected_ : Status{publishedPlaying_, publishedPosition_};
}

void Sound::post(Command::Kind kind, Status outcome, int value, SourceAction action) {
    expected_ = outcome;
    // Counted before it is queued, since the render thread may apply the command and count it down
    // at once.
    ++pendingCommands_;
    Mixer::shared().post({this, kind, value, action});
}

void Sound::apply(const Command& command) {
    switch (command.kind) {
    case Command::Kind::Play:
        // A seek made during the fade takes effect now, as the new start cuts the fade short.
        if (positionAfterFade_ >= 0)
            finish(positionAfterFade_);
        if (source_->isReady() && source_->getBlockPos() >= source_->getNumBlocks())
            finish(0);
        // A starting sound takes its volume at once; one that already plays keeps its gain, and
        // mix() moves it smoothly.
        if (!playing_)
            gain_ = volume_;
        playing_ = true;
        fading_ = false;
        releasing_ = false;
        release_ = 1;
        break;
    case Command::Kind::Stop: finish(0); break;
    case Command::Kind::FadeOut:
        fading_ = playing_;
        // Without an action the mixer lowers release_ itself; with one, the fade is left to the
        // source.
        releasing_ = playing_ && !command.action;
        break;
    case Command::Kind::Seek:
        // Moving the source now would make the fade jump, so the position is kept for finish().
        if (fading_)
            positionAfterFade_ = command.value;
        else
            seek(command.value);
        break;
    case Command::Kind::SetLoopCount: source_->setLoopCount(command.value); break;
    }
    // Comes after the switch, because finish() resets the source and would undo what the action
    // began.
    if (command.action)
        command.action(*source_);
    publish();
}

void Sound::mix(float* output, int frames, int outputRate, std::span<float> scratch) {
    if (source_->isFailed()) {
        finish(0);
    } else if (source_->isReady()) {
        const SampleInfo& info = source_->getSampleInfo();
        // A 44100 Hz source at speed 1 moves 0.91875 source frames for each output frame at 48000
        // Hz.
        const double step = std::fmin(std::fmax(double{speed_} * info.sampleRate / outputRate, MinStep), MaxStep);
        const int room = static_cast<int>(scratch.size()) / info.channels - ReadAhead;
        // A scratch of 4096 samples has room for 2044 stereo frames, and so for 1022 output frames
        // at a step of 2.
        const int longestPass = static_cast<int>(room / step);
        // A change of volume is spread over the block, so that it does not click.
        const float volume = volume_;
        const float gainStep = (volume - gain_) / static_cast<float>(frames);
        for (int done = 0; done < frames; done += longestPass)
            resample(output + done * Mixer::Channels, std::min(longestPass, frames - done), step, gainStep,
                     scratch.data());
        // Sets the exact target, so that rounding in the many small steps does not add up.
        gain_ = volume;
        // After a fade the sound rests at the position sought meanwhile, or at 0; one that ran out
        // rests at its end.
        if (source_->isDone() || (releasing_ && release_ == 0))
            finish(fading_ ? std::max(positionAfterFade_, 0) : source_->getNumBlocks());
    }
    publish();
}

// Interpolates linearly between neighbouring source frames. Four frames at step 0.5 from fraction
// 0 read positions 0 to 1.5, which needs source frames 0 to 2; two are passed, and frame 2 is held
// for the next call.
void Sound::resample(float* output, int frames, double step, float gainStep, float* scratch) {
    const int channels = source_->getSampleInfo().channels;
    const double end = fraction_ + frames * step;
    const int passed = static_cast<int>(end);
    const int needed = std::max({static_cast<int>(std::ceil(end - step)) + 1, passed, heldCount_});

    std::copy_n(heldFrames_.data(), heldCount_ * channels, scratch);
    const int filled = heldCount_ + source_->read(scratch + heldCount_ * channels, needed - heldCount_);
    // What the source did not deliver plays as silence instead of leftovers in the scratch, which
    // the sounds share.
    std::fill(scratch + filled * channels, scratch + (needed + 2) * channels, 0.f);

    // The mixer's own fade-out takes as many frames of the source as a pad's does.
    const auto releaseStep = static_cast<float>(releasing_ ? step / FadeFrames : 0);
    for (int frame = 0; frame < frames; ++frame) {
        const double position = fraction_ + frame * step;
        const int index = static_cast<int>(position);
        const auto blend = static_cast<float>(position - index);
        const float* left = scratch + index * channels;
        // In mono this is the same sample as left, so both outputs get it.
        const float* right = left + channels - 1;
        gain_ += gainStep;
        release_ = std::max(release_ - releaseStep, 0.f);
        const float level = gain_ * release_;
        *output++ += level * (left[0] + blend * (left[channels] - left[0]));
        *output++ += level * (right[0] + blend * (right[channels] - right[0]));
    }

    // Frames read but not yet passed are kept, because the source will not deliver them again;
    // after a short read there may be none.
    heldCount_ = std::clamp(filled - passed, 0, 2);
    std::copy_n(scratch + passed * channels, heldCount_ * channels, heldFrames_.data());
    fraction_ = end - passed;
}

void Sound::finish(int position) {
    playing_ = false;
    fading_ = false;
    releasing_ = false;
    release_ = 1;
    positionAfterFade_ = -1;
    source_->reset();
    seek(position);
}

void Sound::seek(int frame) {
    source_->setBlockPos(frame);
    // The held frames and the fraction belong to the old position and would be heard after the
    // jump.
    heldCount_ = 0;
    fraction_ = 0;
}

void Sound::publish() {
    publishedPosition_ =
        positionAfterFade_ >= 0 ? positionAfterFade_ : std::max(source_->getBlockPos() - heldCount_, 0);
    publishedPlaying_ = playing_;
}

} // namespace audio
