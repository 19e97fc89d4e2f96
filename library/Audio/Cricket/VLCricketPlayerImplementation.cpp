/*
 * Forwards commands and queries to a sound that the derived class supplies, and builds a pause on
 * top of the sound's own stop. `pause` records where playback was, position queries answer from
 * that record while it holds, and the next `play` puts the sound back there before starting it.
 */
#include "Audio/Cricket/VLCricketPlayerImplementation.h"

#include <utility>

void VLCricketPlayerImplementation::play() {
    if (!sound_)
        return;
    // Before the start, so that the render thread cannot play a block from the wrong place.
    if (std::exchange(paused_, false))
        sound_->setPlayPosition(pausedPosition_);
    sound_->play();
}

void VLCricketPlayerImplementation::pause() {
    if (!sound_)
        return;
    // On a second `pause` this gives the remembered position again, because `paused_` is still
    // set, so pausing twice does not lose the place.
    const int position = getCurrentPositionInSamples();
    stop();
    setCurrentPositionInSamples(position);
    paused_ = true;
}

void VLCricketPlayerImplementation::resume() {
    // `play` clears `paused_`, so a second `resume` does nothing.
    if (paused_)
        play();
}

int VLCricketPlayerImplementation::getLengthInSamples() const {
    return sound_ ? sound_->getLength() : 0;
}

double VLCricketPlayerImplementation::getLengthInSeconds() const {
    // The division is done in floating point to keep the fraction: 1500 ms gives 1.5.
    return sound_ ? sound_->getLengthMs() / 1000.0 : 0;
}

bool VLCricketPlayerImplementation::isPlaying() const {
    // A fade-out does not count, or a `play` right after a `stop` would be ignored.
    return sound_ && sound_->isPlaying() && !sound_->isFadingOut();
}

void VLCricketPlayerImplementation::setSpeed(double speed) {
    if (sound_)
        sound_->setSpeed(static_cast<float>(speed));
}

double VLCricketPlayerImplementation::getSpeed() const {
    return sound_ ? sound_->getSpeed() : 0;
}

void VLCricketPlayerImplementation::setLooping(bool looping) {
    if (sound_)
        sound_->setLoopCount(looping ? audio::SampleInfo::LoopForever : 0);
}

bool VLCricketPlayerImplementation::isLooping() const {
    return sound_ && sound_->getLoopCount() == audio::SampleInfo::LoopForever;
}

void VLCricketPlayerImplementation::setVolume(float volume) {
    if (sound_)
        sound_->setVolume(volume);
}

float VLCricketPlayerImplementation::getVolume() const {
    return sound_ ? sound_->getVolume() : 0;
}

void VLCricketPlayerImplementation::setCurrentPositionInSamples(int position) {
    if (!sound_)
        return;
    sound_->setPlayPosition(position);
    // Every seek updates this, so a seek made during a pause decides where `play` goes on.
    pausedPosition_ = position;
}

int VLCricketPlayerImplementation::getCurrentPositionInSamples() const {
    if (!sound_)
        return 0;
    return paused_ ? pausedPosition_ : sound_->getPlayPosition();
}

double VLCricketPlayerImplementation::getSourceSampleRate() const {
    return sound_ ? sound_->getSampleRate() : 0;
}
