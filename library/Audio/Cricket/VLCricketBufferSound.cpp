/*
 * Joins a buffer source to the engine's sound and steers the source's envelope from the sound's
 * play and stop. The envelope is not touched directly: each change is wrapped in an action that
 * receives the source.
 */
#include "Audio/Cricket/VLCricketBufferSound.h"

#include "Audio/Cricket/VLCricketBufferSource.h"
#include "Audio/VLEnvelope.h"

static_assert(VLEnvelope::FadeFrames == audio::OutputFade::Frames,
              "every sound and the output fade over the same frames");

audio::SoundPtr<VLCricketBufferSound> VLCricketBufferSound::create(std::shared_ptr<VLAudioBuffer> buffer) {
    return audio::SoundPtr<VLCricketBufferSound>(
        new VLCricketBufferSound(std::make_shared<VLCricketBufferSource>(std::move(buffer))));
}

// The envelope belongs to the render thread, so its note-on and note-off travel with the sound's commands.

void VLCricketBufferSound::play() {
    // The cast holds because `create` gives the sound a `VLCricketBufferSource`.
    playAfter([](audio::SoundSource& source) { static_cast<VLCricketBufferSource&>(source).prepareToPlay(); });
}

void VLCricketBufferSound::stop(bool fade) {
    // Without a fade the envelope's release is skipped and the base class stops the sound
    // directly.
    if (fade)
        fadeOut(releaseAction());
    else
        Sound::stop();
}

auto VLCricketBufferSound::releaseAction() const -> SourceAction {
    return [](audio::SoundSource& source) { static_cast<VLCricketBufferSource&>(source).prepareToStop(); };
}
