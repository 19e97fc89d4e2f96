#include "Audio/Cricket/VLCricketMemoryPlayerImplementation.h"

#include "Audio/Cricket/VLCricketBufferSound.h"
#include "Audio/VLAudioBuffer.h"
#include "Misc/VLDebug.h"

VLCricketMemoryPlayerImplementation::VLCricketMemoryPlayerImplementation(const std::string& path,
                                                                         std::function<void(bool)> loaded)
    : buffer_(VLAudioBuffer::create(path, VLAudioBuffer::ChannelLayout::Interleaved)) {
    VL_TRACE();
    buffer_->loadAsync(lifetime_.guard([this, loaded = std::move(loaded)](bool success) {
        VLDebug::log(VL_TAG, "Loaded - " + std::to_string(success), true);
        if (success)
            sound_ = VLCricketBufferSound::create(buffer_);
        loaded(success);
    }));
}

VLCricketMemoryPlayerImplementation::~VLCricketMemoryPlayerImplementation() {
    VL_TRACE();
    sound_.reset();
}

void VLCricketMemoryPlayerImplementation::stop() {
    if (sound_)
        static_cast<VLCricketBufferSound&>(*sound_).stop(true);
}
