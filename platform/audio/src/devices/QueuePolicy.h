#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace audio {

/// How much a stream to the sound server keeps queued: a block and a half at first, half a block more when underruns
/// keep coming, up to a limit, and half a block less once the sound has run smoothly for a while. Arithmetic on the
/// times it is given and on bytes alone; one thread at a time.
class QueuePolicy {
public:
    using Clock = std::chrono::steady_clock;

    /// Queue lengths are in bytes: `blockBytes` for a block, at most `longestBytes`.
    QueuePolicy(std::size_t blockBytes, std::size_t longestBytes);

    /// Where a stream of these blocks starts: where the last one of the process settled, as that one's underruns
    /// showed what this machine needs, or else a block and a half.
    static QueuePolicy forNextStream(std::size_t blockBytes, std::size_t longestBytes);
    /// Leaves this policy's length for the next stream. Any thread.
    void keepForNextStream() const;

    /// The length to ask for.
    std::uint32_t length() const { return length_; }
    std::uint32_t firstLength() const { return firstLength_; }

    /// The stream plays from `now` on. The underruns of its first seconds do not count: they are the app's start,
    /// a resume's, or the server's. The quiet before a shrink counts from here too.
    void start(Clock::time_point now);
    /// An underrun at `now`. True when the queue is to grow to the new `length()`.
    bool underrun(Clock::time_point now);
    /// Asked as the stream plays. True when the queue is to shrink to the new `length()`.
    bool shrinkWhenQuiet(Clock::time_point now);

private:
    std::uint32_t step() const { return static_cast<std::uint32_t>(blockBytes_ / 2); }

    std::size_t blockBytes_;
    std::size_t longestBytes_;
    std::uint32_t firstLength_;
    std::uint32_t length_;
    Clock::time_point playingSince_;
    Clock::time_point underrunsSince_;
    Clock::time_point lastUnderrun_;
    Clock::time_point changedAt_;
    Clock::time_point shrankAt_;
    Clock::duration quietToShrink_;
    int underruns_ = 0;
};

} // namespace audio
