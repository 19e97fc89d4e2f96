#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace audio {

/// Gets one block on the audio thread, and fills every output channel.
using BlockCallback =
    std::function<void(const float** inputs, int inputCount, float** outputs, int outputCount, int frames)>;

/// The device of `deviceOptions()`, open for as long as this object lives. It plays silence until it is started.
class Connection {
public:
    struct Format {
        double sampleRate = 0;
        int blockSize = 0;
        int inputs = 0;
        int outputs = 0;
    };

    /// Never null: with no usable sound card it is the silent device. It may have fewer channels than asked for.
    static std::unique_ptr<Connection> open(int inputs, int outputs);
    virtual ~Connection() = default;

    const Format& format() const { return format_; }

    /// Both wait for the block in progress.
    void start(BlockCallback callback);
    void stop() { start(nullptr); }

    /// Engine thread: seconds of sound that have been rendered and not yet played, which closing the device now would
    /// throw away. None on a device that exists only in memory.
    virtual double queuedSeconds() const { return 0; }

protected:
    explicit Connection(const Format& format) : format_(format) {}

    void render(const float** inputs, int inputCount, float** outputs, int outputCount, int frames);

private:
    Format format_;
    std::mutex mutex_;
    BlockCallback callback_;
};

} // namespace audio
