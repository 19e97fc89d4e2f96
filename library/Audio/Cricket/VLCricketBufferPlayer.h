#pragma once

#include "Audio/Cricket/VLCricketBufferSound.h"

/// One voice of the synthesizer: it makes a new sound for each buffer it is given, and does nothing without one.
class VLCricketBufferPlayer {
public:
    ~VLCricketBufferPlayer();

    void setAudioBuffer(std::shared_ptr<VLAudioBuffer> buffer);
    void play();
    /// Fades out.
    void stop();
    void setSpeed(float speed);
    void setVolume(float volume);
    void setLoop(bool loop);
    /// Also while it fades out.
    bool isPlaying() const { return sound_ && sound_->isPlaying(); }

private:
    audio::SoundPtr<VLCricketBufferSound> sound_;
};
