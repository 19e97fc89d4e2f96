/*
 * Passes each call to the current sound, if there is one, and replaces that sound whenever a
 * buffer is set.
 */
#include "Audio/Cricket/VLCricketBufferPlayer.h"

#include "Misc/VLDebug.h"

VLCricketBufferPlayer::~VLCricketBufferPlayer() {
    VL_TRACE();
    sound_.reset();
}

void VLCricketBufferPlayer::setAudioBuffer(std::shared_ptr<VLAudioBuffer> buffer) {
    // Speed, volume and loop are held by the sound and not here, so they must be set again after a
    // new buffer. A null buffer leaves the player silent.
    sound_ = buffer ? VLCricketBufferSound::create(std::move(buffer)) : nullptr;
}

void VLCricketBufferPlayer::play() {
    if (sound_)
        sound_->play();
}

void VLCricketBufferPlayer::stop() {
    if (sound_)
        sound_->stop(true);
}

void VLCricketBufferPlayer::setSpeed(float speed) {
    if (sound_)
        sound_->setSpeed(speed);
}

void VLCricketBufferPlayer::setVolume(float volume) {
    if (sound_)
        sound_->setVolume(volume);
}

void VLCricketBufferPlayer::setLoop(bool loop) {
    // A count of 0 plays the buffer once.
    if (sound_)
        sound_->setLoopCount(loop ? audio::SampleInfo::LoopForever : 0);
}
