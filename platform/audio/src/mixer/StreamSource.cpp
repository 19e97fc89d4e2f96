/*
 * Decodes a stream ahead of playback through a ring of frames. The streaming thread calls fill(),
 * which opens the stream and then adds a chunk at a time, while read() takes frames out and
 * converts them to floats. The ring follows position_: a jump empties it and wakes the streaming
 * thread. Both sides work on the ring under ringLock_.
 */
#include "mixer/StreamSource.h"

#include "audio/Device.h"
#include "audio/Mixer.h"

#include <algorithm>
#include <array>

namespace audio {

StreamSource::StreamSource(std::unique_ptr<Stream> stream, std::shared_ptr<std::condition_variable> hunger)
    : stream_(std::move(stream)), hunger_(std::move(hunger)) {}

void StreamSource::open() {
    stream_->init();
    if (stream_->isFailed() || stream_->getChannels() < 1 || stream_->getChannels() > Mixer::Channels ||
        stream_->getSampleRate() <= 0 || stream_->getLength() <= 0) {
        state_ = State::Failed;
        return;
    }
    info_.channels = stream_->getChannels();
    info_.sampleRate = stream_->getSampleRate();
    info_.loopEnd = length_ = stream_->getLength();
    ring_.resize(static_cast<std::size_t>(RingFrames) * info_.channels);
    // Set last, since other threads use the length, the format and the ring as soon as they see
    // Ready.
    state_ = State::Ready;
}

bool StreamSource::fill() {
    if (state_ == State::Opening)
        open();
    if (!isReady())
        return false;

    std::unique_lock lock(ringLock_);
    const auto nextInFile = [this] { return static_cast<int>((std::int64_t{fileStart_} + buffered_) % length_); };
    const int start = nextInFile();
    // A chunk ends with the file, so the next begins at frame 0: a file of 5000 frames gives
    // chunks of 2048, 2048 and 904.
    const int count = std::min(ChunkFrames, length_ - start);
    if (buffered_ + count > RingFrames)
        return false;
    lock.unlock();

    // What a damaged file does not deliver stays silent.
    std::array<std::int16_t, ChunkFrames * Mixer::Channels> chunk{};
    stream_->setPlayPosition(start);
    stream_->read(chunk.data(), count);

    lock.lock();
    // Frames taken by read() move fileStart_ forward and buffered_ down alike, so the sum stays. A
    // different result means a jump during the file read, and the chunk is dropped.
    const bool stillWanted = nextInFile() == start;
    if (stillWanted) {
        const int first = (ringStart_ + buffered_) * info_.channels;
        for (int sample = 0; sample < count * info_.channels; ++sample)
            ring_[(first + sample) % ring_.size()] = chunk[sample];
        buffered_ += count;
        filled_.notify_one();
    }
    return true;
}

int StreamSource::read(float* frames, int count) {
    std::unique_lock lock(ringLock_);
    int written = 0;
    while (written < count && !isDone()) {
        if (position_ >= length_) {
            position_ = 0;
            ++repeatsDone_;
        }
        followPosition();
        if (buffered_ == 0) {
            hunger_->notify_one();
            // The render thread must not wait for a file in real time and returns fewer frames;
            // otherwise it waits for the next chunk.
            if (isRealTime())
                break;
            filled_.wait(lock, [this] { return buffered_ > 0; });
        }
        // The run must not cross the end of the file or of the ring's storage; the loop goes on
        // from there.
        const int taken = std::min({count - written, buffered_, length_ - position_, RingFrames - ringStart_});
        const std::int16_t* samples = &ring_[static_cast<std::size_t>(ringStart_) * info_.channels];
        frames = std::transform(samples, samples + taken * info_.channels, frames,
                                [](std::int16_t sample) { return sample / 32767.f; });
        written += taken;
        position_ += taken;
        buffered_ -= taken;
        ringStart_ = (ringStart_ + taken) % RingFrames;
        fileStart_ = position_ % length_;
    }
    return written;
}

void StreamSource::setBlockPos(int frame) {
    // Kept even before the stream is open; the first read() then moves the ring here.
    position_ = frame;
    if (!isReady())
        return;
    position_ = std::min(frame, length_);
    const std::lock_guard lock(ringLock_);
    followPosition();
}

void StreamSource::followPosition() {
    // The end of the file counts as frame 0, which is what the ring holds next, so a loop keeps
    // the buffered frames.
    const int wanted = position_ % length_;
    if (wanted == fileStart_)
        return;
    fileStart_ = wanted;
    buffered_ = 0;
    hunger_->notify_one();
}

void StreamSource::reset() {
    position_ = 0;
    repeatsDone_ = 0;
}

bool StreamSource::isDone() const {
    return position_ >= length_ && !info_.repeatsAfter(repeatsDone_);
}

} // namespace audio
