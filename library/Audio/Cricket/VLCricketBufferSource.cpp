/*
 * Hands the mixer interleaved frames from a shared buffer, wrapping at its end while the sound
 * loops and scaling the result by the envelope. `position_` and `currentLoop_` carry the state
 * from one `read` to the next, and `reset` takes both back to the start. Once the loop is
 * released, the current pass runs to its end and `isDone` turns true.
 */
#include "Audio/Cricket/VLCricketBufferSource.h"

#include "Audio/VLAudioBuffer.h"
#include "Misc/VLDebug.h"

VLCricketBufferSource::VLCricketBufferSource(std::shared_ptr<VLAudioBuffer> buffer) {
    VL_TRACE();
    setAudioBuffer(std::move(buffer));
}

VLCricketBufferSource::~VLCricketBufferSource() {
    VLDebug::log(VL_TAG, "DESTRUCTOR", true);
}

void VLCricketBufferSource::setAudioBuffer(std::shared_ptr<VLAudioBuffer> buffer) {
    buffer_ = std::move(buffer);
    // Clears everything, the loop count included, so a null buffer leaves no old format behind.
    info_ = {};
    if (!buffer_)
        return;
    info_.channels = buffer_->getChannelCount();
    info_.sampleRate = static_cast<int>(buffer_->getSampleRate());
    info_.loopEnd = buffer_->getSampleCount();
}

int VLCricketBufferSource::read(float* frames, int count) {
    if (!buffer_)
        return 0;
    // Held until the function returns, so the samples stay locked while they are copied.
    const auto lock = buffer_->lockSamples();
    const VLAudioBuffer::SampleBuffer& samples = buffer_->getSampleBuffer();
    // The caller's frames are laid out for the channel count noted in `setAudioBuffer`; a buffer
    // that now has another count gives no frames.
    if (!samples.allocated || samples.channelCount != info_.channels)
        return 0;

    // A pass that ends wraps at once, so that between two reads a loop stands at its start, not at its end.
    const auto wrap = [this, &samples] {
        if (position_ >= samples.sampleCount && isLooping()) {
            position_ = 0;
            ++currentLoop_;
        }
    };
    int written = 0;
    // With 100 samples, the position at 80 and 150 frames wanted, a looping source takes 20, 100
    // and 30 and stops at position 30, two loops further on. A position past the end makes `taken`
    // negative, which also ends the loop.
    for (wrap();; wrap()) {
        const int taken = std::min(samples.sampleCount - position_, count - written);
        if (taken <= 0)
            break;
        samples.readInterleaved(position_, taken, frames + written * info_.channels);
        position_ += taken;
        written += taken;
    }
    applyEnvelopeToBuffer(frames, info_.channels, written);
    return written;
}

void VLCricketBufferSource::applyEnvelopeToBuffer(float* frames, int channels, int count) {
    while (count > 0) {
        // One call may cover only part of the frames, so ramps are fetched until none are left.
        // Each must span at least one frame for the loop to end.
        const VLEnvelope::Ramp ramp = envelope_.advance(count);
        float level = ramp.before;
        for (int frame = 0; frame < ramp.frames; ++frame) {
            // The slope is added before the frame is scaled: from 0 with a slope of 0.25, four
            // frames get 0.25, 0.5, 0.75 and 1. All channels of a frame share one level.
            level += ramp.slope;
            for (int channel = 0; channel < channels; ++channel)
                *frames++ *= level;
        }
        count -= ramp.frames;
    }
}

int VLCricketBufferSource::getNumBlocks() const {
    return buffer_ ? buffer_->getSampleCount() : 0;
}

void VLCricketBufferSource::reset() {
    loopReleased_ = false;
    position_ = 0;
    currentLoop_ = 0;
    envelope_.reset();
}

bool VLCricketBufferSource::isReady() const {
    return buffer_ && buffer_->isLoaded();
}

bool VLCricketBufferSource::isDone() const {
    // An idle envelope ends the sound even in the middle of the buffer or of a loop; the end of
    // the buffer counts only when no further pass follows.
    return !isReady() || envelope_.isIdle() || (!isLooping() && position_ >= getNumBlocks());
}

void VLCricketBufferSource::setLoop(int start, int end) {
    // Changes only what is reported: `read` still wraps at the buffer's last sample and goes back
    // to 0.
    info_.loopStart = start;
    info_.loopEnd = end;
}

void VLCricketBufferSource::getLoop(int& start, int& end) const {
    start = info_.loopStart;
    end = info_.loopEnd;
}
