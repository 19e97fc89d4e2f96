#include "devices/QueuePolicy.h"

#include <algorithm>
#include <mutex>
#include <optional>

namespace audio {
namespace {

using namespace std::chrono_literals;

/// The first length, in quarter blocks: the latency in all, the server's own buffer's included. The server asks for
/// data a quarter of a block at a time.
constexpr std::size_t FirstQuarterBlocks = 6;
/// Underruns that keep coming add half a block. A lone stall of the server costs a few in a row, and a longer queue
/// would not have saved them.
constexpr int UnderrunsToGrow = 5;
constexpr auto UnderrunWindow = 2s;
constexpr auto StartingTime = 3s;
/// A queue that grew gives back half a block after this long without an underrun, down to where it began: what ran it
/// dry, another program starting or a busy minute, is often over. When it has to grow again soon after, it waits twice
/// as long before the next try, up to the longest wait.
constexpr auto QuietToShrink = 30s;
constexpr auto LongestQuietToShrink = 8min;

struct Kept {
    std::mutex mutex;
    std::optional<QueuePolicy> policy;
};

Kept& kept() {
    static Kept instance;
    return instance;
}

} // namespace

QueuePolicy::QueuePolicy(std::size_t blockBytes, std::size_t longestBytes)
    : blockBytes_(blockBytes),
      longestBytes_(longestBytes),
      firstLength_(static_cast<std::uint32_t>(blockBytes * FirstQuarterBlocks / 4)),
      length_(firstLength_),
      quietToShrink_(QuietToShrink) {}

QueuePolicy QueuePolicy::forNextStream(std::size_t blockBytes, std::size_t longestBytes) {
    const std::lock_guard lock(kept().mutex);
    const std::optional<QueuePolicy>& last = kept().policy;
    if (last && last->blockBytes_ == blockBytes && last->longestBytes_ == longestBytes)
        return *last;
    return {blockBytes, longestBytes};
}

void QueuePolicy::keepForNextStream() const {
    const std::lock_guard lock(kept().mutex);
    kept().policy = *this;
}

void QueuePolicy::start(Clock::time_point now) {
    playingSince_ = now;
    underruns_ = 0;
    // The time without a stream, in the background, says nothing of how smoothly one runs.
    changedAt_ = now;
}

bool QueuePolicy::underrun(Clock::time_point now) {
    if (now - playingSince_ < StartingTime)
        return false;
    lastUnderrun_ = now;
    if (now - underrunsSince_ > UnderrunWindow) {
        underrunsSince_ = now;
        underruns_ = 0;
    }
    if (++underruns_ < UnderrunsToGrow || length_ + step() > longestBytes_)
        return false;
    underruns_ = 0;
    underrunsSince_ = now;
    if (now - shrankAt_ < quietToShrink_)
        quietToShrink_ = std::min<Clock::duration>(quietToShrink_ * 2, LongestQuietToShrink);
    length_ += step();
    changedAt_ = now;
    return true;
}

bool QueuePolicy::shrinkWhenQuiet(Clock::time_point now) {
    if (length_ <= firstLength_ || now - std::max(lastUnderrun_, changedAt_) < quietToShrink_)
        return false;
    shrankAt_ = now;
    changedAt_ = now;
    length_ = std::max(length_ - step(), firstLength_);
    return true;
}

} // namespace audio
