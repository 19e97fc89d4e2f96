#pragma once

#include "audio/SoundSource.h"
#include "audio/Stream.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace audio {

/// A ring of frames between a `Stream`, which the streaming thread reads, and the render thread. The ring always
/// runs on from the file's end into its start, so looping can be switched at any moment without a gap.
class StreamSource final : public SoundSource {
public:
    /// `hunger` is notified when the ring needs filling at once.
    StreamSource(std::unique_ptr<Stream> stream, std::shared_ptr<std::condition_variable> hunger);

    /// Streaming thread. Opens the stream or reads one chunk of it; false when there was nothing to do.
    bool fill();

    int read(float* frames, int count) override;
    int getNumBlocks() const override { return isReady() ? length_ : 0; }
    void setBlockPos(int frame) override;
    int getBlockPos() const override { return position_; }
    void reset() override;
    const SampleInfo& getSampleInfo() const override { return info_; }
    bool isReady() const override { return state_ == State::Ready; }
    bool isFailed() const override { return state_ == State::Failed; }
    bool isDone() const override;
    void setLoopCount(int count) override { info_.loopCount = count; }

private:
    enum class State { Opening, Ready, Failed };

    static constexpr int RingFrames = 32768;
    static constexpr int ChunkFrames = 2048;

    void open();
    /// Has the ring begin at `position_`, unless it does already.
    void followPosition();

    const std::unique_ptr<Stream> stream_;
    const std::shared_ptr<std::condition_variable> hunger_;
    std::atomic<State> state_ = State::Opening;
    SampleInfo info_;
    int length_ = 0;

    // The render thread's.
    int position_ = 0;
    int repeatsDone_ = 0;

    /// Guards the ring, and is never held while the file is read.
    std::mutex ringLock_;
    std::condition_variable filled_;
    std::vector<std::int16_t> ring_;
    /// The oldest buffered frame: where it is in the ring and in the file.
    int ringStart_ = 0;
    int fileStart_ = 0;
    int buffered_ = 0;
};

} // namespace audio
