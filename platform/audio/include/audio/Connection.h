#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace audio {

/// Gets one block on the audio thread, and fills every output channel.
using BlockCallback =
    std::function<void(const float** inputs, int inputCount, float** outputs, int outputCount, int frames)>;

/// The device of `deviceOptions()`, open for as long as this object lives. It plays silence until it is started.
///
/// No call of the engine thread waits for a sound server: `open` returns before the server answers, and the device
/// renders on its own clock, in silence, until it does; `closeOnceFaded` and `reopen` only ask, and the device closes
/// once the server has played the fade. A server connection lives these states as `ServerLife` says.
class Connection {
public:
    struct Format {
        double sampleRate = 0;
        int blockSize = 0;
        int inputs = 0;
        int outputs = 0;
    };

    /// Asked on the audio thread after each block while a close waits: whether the output has fallen silent.
    using Faded = std::function<bool()>;

    /// Never null: with no usable sound card it is the silent device. It may have fewer channels than asked for.
    static std::unique_ptr<Connection> open(int inputs, int outputs);
    virtual ~Connection() = default;

    const Format& format() const { return format_; }

    /// Both wait for the block in progress.
    void start(BlockCallback callback);
    void stop() { start(nullptr); }

    /// Engine thread, never waits. The device renders on until `faded` says that the output has fallen silent, lets
    /// what it still holds be played, as far as the device can tell, and lets go of the card or the server; it then
    /// renders nothing until `reopen`. The stepped device renders on, so that whoever steps it hears the fade.
    virtual void closeOnceFaded(Faded faded);
    /// Engine thread, never waits. A close under way is called off, so that a fade in follows at once; a device that
    /// has closed opens again, and renders in silence on its own clock until the server plays.
    virtual void reopen();
    /// Any thread: whether a close has ended, and nothing renders.
    virtual bool isClosed() const { return closing_ == Closing::Closed; }
    /// Engine thread, at the end of the process: waits up to `bound` for a close under way, so that its fade is heard.
    virtual void finishClosing(std::chrono::milliseconds bound);

    /// Engine thread: seconds of sound that have been rendered and not yet played, which closing the device now would
    /// throw away. None on a device that exists only in memory.
    virtual double queuedSeconds() const { return 0; }

protected:
    explicit Connection(const Format& format) : format_(format) {}

    /// Audio thread. Returns what the `faded` of `watchFade` says after the block, or false without one.
    bool render(const float** inputs, int inputCount, float** outputs, int outputCount, int frames);

    /// Engine thread: `render` asks `faded` from the next block on; null stops it. For a device that closes in a way
    /// of its own.
    void watchFade(Faded faded);

private:
    enum class Closing { Open, Fading, Holding, Closed };

    Format format_;
    std::mutex mutex_;
    BlockCallback callback_;
    Faded faded_;
    /// What a close waits for once the fade is rendered: the frames the device still held then.
    std::int64_t holding_ = 0;
    std::atomic<Closing> closing_ = Closing::Open;
    std::condition_variable closed_;
};

} // namespace audio
