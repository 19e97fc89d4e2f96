/*
 * Plays a sound from a buffer that the private base loads; until the load's completion has made
 * the sound, the inherited commands find none and do nothing.
 */
#include "Audio/Cricket/VLCricketMemoryPlayerImplementation.h"

#include "Audio/Cricket/VLCricketBufferSound.h"
#include "Misc/VLDebug.h"

VLCricketMemoryPlayerImplementation::VLCricketMemoryPlayerImplementation(const std::string& path,
                                                                         std::function<void(bool)> loaded)
    : VLAudioBufferHolder(path, VLAudioBuffer::ChannelLayout::Interleaved,
                          [this, loaded = std::move(loaded)](bool success) {
                              VLDebug::log(VL_TAG, "Loaded - " + std::to_string(success), true);
                              if (success)
                                  sound_ = VLCricketBufferSound::create(buffer_);
                              // Comes after the sound is made, so that the caller can start it
                              // from inside this callback.
                              loaded(success);
                          }) {
    VL_TRACE();
}

VLCricketMemoryPlayerImplementation::~VLCricketMemoryPlayerImplementation() {
    VL_TRACE();
    // Bases are destroyed in reverse order, so without this the holder would go before the sound
    // made from its buffer.
    sound_.reset();
}

void VLCricketMemoryPlayerImplementation::stop() {
    if (sound_)
        static_cast<VLCricketBufferSound&>(*sound_).stop(true);
}
