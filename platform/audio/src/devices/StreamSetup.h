#pragma once

#include "audio/Connection.h"
#include "devices/QueuePolicy.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace audio {

/// What a stream to a sound server is made of, whichever server: the format, the lengths asked of its buffer, the
/// queue that underruns lengthen, and the interleaved block that is handed over in the pieces the server asks for.
/// Allocates only when made; the server client's thread uses it, or the outage clock with that thread's lock held.
class StreamSetup {
public:
    /// The longest queue a stream may grow to.
    static constexpr double LongestQueueSeconds = 0.020;

    /// `format` has one or two outputs.
    explicit StreamSetup(const Connection::Format& format);

    const Connection::Format& format() const { return format_; }
    std::uint32_t rate() const { return static_cast<std::uint32_t>(format_.sampleRate); }
    std::size_t frameBytes() const { return static_cast<std::size_t>(format_.outputs) * sizeof(float); }
    std::size_t blockBytes() const { return static_cast<std::size_t>(format_.blockSize) * frameBytes(); }
    double seconds(std::size_t bytes) const { return static_cast<double>(bytes / frameBytes()) / format_.sampleRate; }

    /// The queue the server is to keep: where the last stream of the process settled, or a block and a half.
    QueuePolicy& queue() { return queue_; }
    const QueuePolicy& queue() const { return queue_; }
    /// The server starts playing once it holds a block, and asks for a quarter block at a time.
    std::uint32_t prebufferBytes() const { return static_cast<std::uint32_t>(blockBytes()); }
    std::uint32_t requestBytes() const { return static_cast<std::uint32_t>(blockBytes() / 4); }
    /// The microphone's mono stream hands over a block at a time.
    std::uint32_t microphoneBytes() const {
        return static_cast<std::uint32_t>(static_cast<std::size_t>(format_.blockSize) * sizeof(float));
    }

    /// Where `Connection::render` writes a block, a channel each.
    float** outputs() { return outputs_.data(); }

    /// Hands the server `bytes`, as `write(data, size)` pieces: whenever the block in hand is used up, `render()` fills
    /// `outputs()` with the next, which is interleaved. A block for which `render()` returns false is the last: it goes
    /// out whole, whatever was asked, and nothing follows it.
    template <typename Render, typename Write>
    void feed(std::size_t bytes, Render render, Write write) {
        for (bool more = true; bytes > 0 && more;) {
            if (carried_ == 0) {
                more = render();
                interleave();
                carried_ = blockBytes();
            }
            const std::size_t count = more ? std::min(bytes, carried_) : carried_;
            write(reinterpret_cast<const char*>(interleaved_.data()) + (blockBytes() - carried_), count);
            carried_ -= count;
            bytes -= std::min(bytes, count);
        }
    }
    /// What is left of the block in hand, which goes out before the next.
    std::size_t carriedBytes() const { return carried_; }
    /// The stream it was meant for is gone.
    void dropCarried() { carried_ = 0; }

private:
    void interleave();

    Connection::Format format_;
    QueuePolicy queue_;
    std::vector<float> left_;
    std::vector<float> right_;
    std::array<float*, 2> outputs_;
    std::vector<float> interleaved_;
    std::size_t carried_ = 0;
};

} // namespace audio
