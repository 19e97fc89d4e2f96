#pragma once

#include "audio/Sound.h"

class VLAudioBuffer;

/// A sound over a `VLCricketBufferSource`: it fades in, and fades out when it is stopped with a fade or destroyed
/// while it plays.
class VLCricketBufferSound final : public audio::Sound {
public:
    static audio::SoundPtr<VLCricketBufferSound> create(std::shared_ptr<VLAudioBuffer> buffer);

    void play() override;
    /// With `fade` the sound plays on for 256 frames.
    void stop(bool fade);

private:
    using Sound::Sound;

    /// The envelope's release.
    SourceAction releaseAction() const override;
};
