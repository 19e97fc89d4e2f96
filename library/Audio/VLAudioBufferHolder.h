#pragma once

#include "Audio/VLAudioBuffer.h"
#include "Misc/VLLifetime.h"

/// The buffer of a memory player's implementation. Others may keep the buffer longer than the holder lives.
class VLAudioBufferHolder {
protected:
    /// Starts the load. `loaded` runs later, on the engine thread, unless the holder is gone by then.
    VLAudioBufferHolder(const std::string& path, VLAudioBuffer::ChannelLayout layout, std::function<void(bool)> loaded)
        : buffer_(VLAudioBuffer::create(path, layout)) {
        buffer_->loadAsync(lifetime_.guard(std::move(loaded)));
    }
    ~VLAudioBufferHolder() = default;

    const std::shared_ptr<VLAudioBuffer> buffer_;

private:
    VLLifetime lifetime_;
};
