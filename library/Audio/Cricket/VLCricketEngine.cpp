/*
 * Connects the engine interface to the shared mixer. The mixer opens its streams through the
 * factory installed here, a scheduler entry keyed by the engine drives its update, and each block
 * that it renders comes back through `handOn` to the registered callback. Streamed players need
 * `initialize` to have run; `initialized_` records that, and `shutDown` and `resume` do nothing
 * without it.
 */
#include "Audio/Cricket/VLCricketEngine.h"

#include "Audio/Cricket/VLCricketAudioStream.h"
#include "Audio/Cricket/VLCricketMemoryPlayerImplementation.h"
#include "Audio/Cricket/VLCricketStreamedPlayerImplementation.h"
#include "Audio/Cricket/VLCricketSynthesizerImplementation.h"
#include "audio/Mixer.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int VoiceCount = 16;
constexpr int ChunkFrames = 512;

} // namespace

VLCricketEngine::~VLCricketEngine() {
    shutDown();
}

void VLCricketEngine::initialize() {
    audio::Mixer& mixer = audio::Mixer::shared();
    mixer.setStreamFactory([](const std::string& path) { return std::make_unique<VLCricketAudioStream>(path); });
    // The bound callback holds a plain `this`, so the mixer must no longer call it once the engine
    // is gone.
    mixer.setRenderCallback(std::bind_front(&VLCricketEngine::handOn, this));
    mixer.resume();
    // Capturing `mixer` by reference binds to the shared object, not to the local name, so the
    // lambda stays valid after this function returns.
    engine::Scheduler::shared()->scheduleUpdate(this, [&mixer](float) { mixer.update(); });
    initialized_ = true;
}

void VLCricketEngine::shutDown() {
    // Lets one call through for each `initialize`, so an explicit shutdown followed by the
    // destructor tears down once.
    if (!std::exchange(initialized_, false))
        return;
    engine::Scheduler::shared()->unscheduleUpdate(this);
    audio::Mixer::shared().shutDown();
}

void VLCricketEngine::pause() {
    audio::Mixer::shared().suspend();
}

void VLCricketEngine::resume() {
    if (initialized_)
        audio::Mixer::shared().resume();
}

int VLCricketEngine::activeOutputChannels() {
    return audio::Mixer::Channels;
}

double VLCricketEngine::getDeviceSampleRate() {
    return audio::Mixer::shared().getSampleRate();
}

void VLCricketEngine::setAudioIOCallback(IOCallback callback) {
    const std::lock_guard lock(callbackLock_);
    // The swap leaves the former callback in the parameter, which outlives the lock, so it is
    // destroyed with the lock already released.
    callback_.swap(callback);
}

void VLCricketEngine::handOn(const float* samples, int frames, int channels) {
    const std::lock_guard lock(callbackLock_);
    // Stored ahead of the check, so the size is known even when no callback is set.
    bufferSize_ = frames;
    if (!callback_)
        return;
    float left[ChunkFrames];
    float right[ChunkFrames];
    float* chunk[] = {left, right};
    // Splits the block to fit the stack arrays: 1200 frames go out as 512, 512 and 176.
    for (int done = 0; done < frames; done += ChunkFrames) {
        const int count = std::min(ChunkFrames, frames - done);
        for (int frame = 0; frame < count; ++frame, samples += channels) {
            left[frame] = samples[0];
            // The last channel. For mono that is sample 0 again, so both sides carry the same
            // signal.
            right[frame] = samples[channels - 1];
        }
        callback_(nullptr, 0, chunk, channels, count);
    }
}

std::unique_ptr<VLSynthesizerImplementation> VLCricketEngine::createSynthesizerImplementation() {
    return std::make_unique<VLCricketSynthesizerImplementation>(VoiceCount);
}

std::unique_ptr<VLPlayerImplementation> VLCricketEngine::createStreamedPlayerImplementation(const std::string& path) {
    return initialized_ ? std::make_unique<VLCricketStreamedPlayerImplementation>(path) : nullptr;
}

std::unique_ptr<VLPlayerImplementation>
VLCricketEngine::createMemoryPlayerImplementation(const std::string& path, std::function<void(bool)> loaded) {
    return std::make_unique<VLCricketMemoryPlayerImplementation>(path, std::move(loaded));
}
