#pragma once

#include "audio/Sound.h"

class VLAudioBuffer;

/// A sound over a `VLCricketBufferSource`: it fades in, and can fade out.
class VLCricketBufferSound final : public audio::Sound {
public:
    static audio::SoundPtr<VLCricketBufferSound> create(std::shared_ptr<VLAudioBuffer> buffer);

    void play() override;
    /// With `fade` the sound plays on for 256 frames.
    void stop(bool fade);

private:
    using Sound::Sound;
};
