#pragma once

#include <cstdint>

namespace audio {

/// A file as a stream sound reads it. The streaming thread calls `init` first, and the rest unless it failed.
class Stream {
public:
    virtual ~Stream() = default;

    virtual void init() = 0;
    virtual bool isFailed() const = 0;
    /// 1 or 2.
    virtual int getChannels() const = 0;
    virtual int getSampleRate() const = 0;
    /// In frames.
    virtual int getLength() const = 0;
    /// Writes interleaved frames and returns how many.
    virtual int read(std::int16_t* buffer, int frames) = 0;
    virtual void setPlayPosition(int frame) = 0;
    virtual int getPlayPosition() const = 0;
};

} // namespace audio
