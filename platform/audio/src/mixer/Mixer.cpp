/*
 * Mixes the playing sounds into the output of one connection, which calls back to render with
 * renderLock_ held. Playback is not changed directly from outside: commands go into a ring, and
 * each render applies them before it mixes. The playing sounds form a linked list that changes
 * only while commands are applied or a block is mixed. Destroyed sounds are kept until neither the
 * ring nor the list refers to them, and update() then deletes them.
 */
#include "audio/Mixer.h"

#include "audio/Connection.h"
#include "mixer/StreamSource.h"
#include "mixer/Streamer.h"

#include <algorithm>
#include <utility>

namespace audio {

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Mixer& Mixer::shared() {
    // Never destroyed: sounds that statics hold are handed back to it while the process ends.
    static Mixer& mixer = *new Mixer;
    return mixer;
}

void Mixer::resume() {
    fade_.fadeIn();
    if (connection_) {
        // A suspended connection is kept, so playing again needs no new one and also cancels a
        // close under way.
        connection_->reopen();
        return;
    }
    connection_ = Connection::open(0, Channels);
    // Rendering uses the rate and the size of mix_ from its first block on, so both are set before
    // the start.
    sampleRate_ = static_cast<int>(connection_->format().sampleRate);
    mix_.resize(static_cast<std::size_t>(connection_->format().blockSize) * Channels);
    connection_->start([this](const float**, int, float** outputs, int outputCount, int frames) {
        const std::lock_guard lock(renderLock_);
        applyCommands();
        render(outputs, outputCount, frames);
    });
}

void Mixer::suspend() {
    if (!connection_)
        return;
    fade_.fadeOut();
    connection_->closeOnceFaded([this] { return fade_.isSilent(); });
}

bool Mixer::isClosed() const {
    return !connection_ || connection_->isClosed();
}

// With the connection gone isClosed() holds, so update() stops the retired sounds and applies what
// is still queued.
void Mixer::close() {
    connection_.reset();
    update();
}

void Mixer::shutDown() {
    suspend();
    if (connection_)
        connection_->finishClosing(LongestClose);
    // The connection goes first, since rendering uses the streamer's sounds and the callback.
    close();
    streamer_.reset();
    renderCallback_ = nullptr;
    streamFactory_ = nullptr;
}

void Mixer::update() {
    if (isClosed()) {
        // Nothing renders: the destroyed sounds that still fade out stop here.
        for (Sound* sound : retired_) {
            if (sound->isPlaying())
                sound->stop();
        }
        flushCommands();
    }
    std::erase_if(retired_, [](Sound* sound) {
        // The render thread reaches a sound only through a queued command or the playing list, so
        // one that is in neither can be deleted.
        const bool unused = sound->pendingCommands_ == 0 && !sound->linked_;
        if (unused)
            delete sound;
        return unused;
    });
}

void Mixer::setRenderCallback(RenderCallback callback) {
    const std::lock_guard lock(renderLock_);
    // Swapping leaves the old callback in the parameter, which is destroyed after the lock is
    // released.
    renderCallback_.swap(callback);
}

void Mixer::setStreamFactory(StreamFactory factory) {
    streamFactory_ = std::move(factory);
}

SoundPtr<> Mixer::createStreamSound(const std::string& path) {
    if (!streamFactory_)
        return nullptr;
    if (!streamer_)
        streamer_ = std::make_unique<Streamer>();
    return SoundPtr<>(new Sound(streamer_->add(streamFactory_(path))));
}

void Mixer::post(const Sound::Command& command) {
    // A full ring is emptied here under the render lock, so that no command is overwritten before
    // it is applied.
    if (commandsPosted_ - commandsApplied_ == QueueSize)
        flushCommands();
    queue_[commandsPosted_ % QueueSize] = command;
    ++commandsPosted_;
}

void Mixer::retire(Sound* sound) {
    retired_.push_back(sound);
    // Without rendering there is no fade to wait for, so the sound can go at once.
    if (isClosed())
        update();
}

void Mixer::flushCommands() {
    const std::lock_guard lock(renderLock_);
    applyCommands();
}

void Mixer::applyCommands() {
    // The end is read once: commands posted meanwhile wait for the next call. A slot counts as
    // applied only after its last use, so it is not refilled while it is read.
    for (const std::size_t posted = commandsPosted_; commandsApplied_ != posted; ++commandsApplied_) {
        const Sound::Command& command = queue_[commandsApplied_ % QueueSize];
        Sound& sound = *command.sound;
        const bool wasPlaying = sound.playing_;
        sound.apply(command);
        // Only a sound that was not playing is linked; linking one twice would close the list into
        // a loop.
        if (sound.playing_ && !wasPlaying) {
            sound.nextPlaying_ = std::exchange(firstPlaying_, &sound);
            sound.linked_ = true;
        } else if (!sound.playing_ && wasPlaying)
            unlinkStoppedSounds();
        // The last touch: from here on the engine thread may delete a destroyed sound.
        --sound.pendingCommands_;
    }
}

void Mixer::unlinkStoppedSounds() {
    // Walking the links rather than the sounds lets the first one be removed like any other.
    for (Sound** link = &firstPlaying_; *link;) {
        Sound* sound = *link;
        if (sound->playing_) {
            link = &sound->nextPlaying_;
        } else {
            *link = sound->nextPlaying_;
            // The last touch of a sound that has been destroyed.
            sound->linked_ = false;
        }
    }
}

void Mixer::render(float** outputs, int outputCount, int frames) {
    // Once silent, the suspended stepped device keeps no time for the sounds or for those who record.
    const bool silent = fade_.silentBlock();
    // A JACK server may lengthen its blocks at any time.
    const int longestPass = static_cast<int>(mix_.size()) / Channels;
    // A block longer than mix_ is rendered in passes: with room for 512 frames, 1200 frames take
    // passes of 512, 512 and 176.
    for (int done = 0; done < frames; done += longestPass) {
        const int count = std::min(longestPass, frames - done);
        std::fill(mix_.begin(), mix_.end(), 0.f);
        if (!silent) {
            for (Sound* sound = firstPlaying_; sound; sound = sound->nextPlaying_)
                sound->mix(mix_.data(), count, sampleRate_, scratch_);
            // Sounds that ended while mixing are unlinked only after the walk, which still needs
            // their links.
            unlinkStoppedSounds();
            fade_.applyInterleaved(mix_.data(), Channels, count);
            if (renderCallback_)
                renderCallback_(mix_.data(), count, Channels);
        }
        for (int channel = 0; channel < outputCount; ++channel) {
            for (int frame = 0; frame < count; ++frame) {
                const float* mixed = &mix_[static_cast<std::size_t>(frame) * Channels];
                outputs[channel][done + frame] =
                    outputCount == 1 ? (mixed[0] + mixed[1]) / 2 : mixed[channel % Channels];
            }
        }
    }
}

} // namespace audio
