/*
 * Plays a sound from memory through an implementation that the audio engine supplies, and can
 * confine playback to a range. Until the load completion reports success, `playRange` and `update`
 * do nothing. A range is kept together with an end position, and the timer's updates compare the
 * playing position with it, then loop or stop. The implementation can be dropped and loaded again
 * while the range stays.
 */
#include "Audio/VLMemoryPlayer.h"

#include "Audio/VLAudioEngine.h"
#include "Audio/VLPlayerImplementation.h"
#include "Misc/VLCPUAsyncTask.h"
#include "Misc/VLCocosThread.h"
#include "Misc/VLDebug.h"

#include <algorithm>

std::unique_ptr<VLMemoryPlayer> VLMemoryPlayer::createUnique(const std::string& path,
                                                             std::function<void(bool)> loaded) {
    return std::make_unique<VLMemoryPlayer>(path, std::move(loaded));
}

std::shared_ptr<VLMemoryPlayer> VLMemoryPlayer::createShared(const std::string& path,
                                                             std::function<void(bool)> loaded) {
    return createUnique(path, std::move(loaded));
}

VLMemoryPlayer::VLMemoryPlayer(std::string path, std::function<void(bool)> loaded)
    : filePath_(std::move(path)), tempoTask_(std::make_unique<VLCPUAsyncTask>()) {
    VL_TRACE();
    load(std::move(loaded));
}

VLMemoryPlayer::~VLMemoryPlayer() {
    VL_TRACE();
    tempoTask_->join();
    range_.reset();
    // The base version is enough here: the rewind to a range has no use in a player that is going
    // away.
    VLPlayer::stop();
}

void VLMemoryPlayer::load(std::function<void(bool)> loaded) {
    const auto completion = lifetime_.guard([this, loaded = std::move(loaded)](bool success) {
        // Set before the caller's callback runs, so that the callback can already call
        // `playRange`.
        loaded_ = success;
        if (loaded)
            loaded(success);
    });
    if (VLAudioEngine* engine = VLAudioEngine::current())
        implementation_ = engine->createMemoryPlayerImplementation(filePath_, completion);
    // Without an engine, or when it supplies nothing, the failure goes through the same
    // completion, so the caller still hears false.
    if (!implementation_)
        VLCocosThread::invoke("vl_audio_buffer_load_completion", std::bind_front(completion, false));
}

void VLMemoryPlayer::createImplementation() {
    // Ends the reloads still open first, so that the one begun next is the only one. It must begin
    // before `load`, whose completion ends it.
    destroyImplementation();
    link_.beginReload();
    load([this](bool) { link_.endReload(); });
}

void VLMemoryPlayer::destroyImplementation() {
    implementation_.reset();
    link_.abandonReloads();
    loaded_ = false;
    tempo_ = 1;
}

std::shared_ptr<VLAudioBuffer> VLMemoryPlayer::getAudioBuffer() const {
    return implementation_ ? implementation_->getAudioBuffer() : nullptr;
}

void VLMemoryPlayer::playRange(VLWaveformRange* range) {
    if (!loaded_ || !range)
        return;
    // Stored first, because the end position is worked out from it. Both positions are set before
    // playback starts.
    range_ = range;
    setCurrentPositionInSamples(range->getStartInSamples());
    setCurrentEndPositionInSamples();
    resumeTimer();
    play();
}

void VLMemoryPlayer::setCurrentEndPositionInSamples() {
    // A range ending at 500 in a sound of 300 frames ends at 300. The buffer is used without a
    // null check, relying on `loaded_` being true only while there is an implementation.
    if (loaded_ && range_)
        endPosition_ = std::clamp(range_->getEndInSamples(), 0, getAudioBuffer()->getSampleCount());
}

double VLMemoryPlayer::getRangeDuration(const VLWaveformRange* range) const {
    const double rate = getSourceSampleRate();
    // 22050 frames at 44100 Hz give 0.5 seconds, and a rate of 0 gives 0 instead of a division by
    // zero. The range must not be null.
    return rate > 0 ? (range->getEndInSamples() - range->getStartInSamples()) / rate : 0;
}

void VLMemoryPlayer::clearRangeIfNeeded() {
    range_.reset();
    endPosition_ = -1;
    stopTimer();
}

void VLMemoryPlayer::stop() {
    // Stopping may lead to the destruction of this player, so no member is touched afterwards
    // until the watch has been checked.
    const auto alive = lifetime_.watch();
    VLPlayer::stop();
    if (alive.expired() || !range_)
        return;
    stopTimer();
    setCurrentPositionInSamples(range_->getStartInSamples());
}

void VLMemoryPlayer::update(float dt) {
    if (!loaded_)
        return;
    const auto alive = lifetime_.watch();
    VLPlayer::update(dt);
    // Positions are compared once per update, so playback can run somewhat past the end before it
    // is caught here.
    if (alive.expired() || !range_ || getCurrentPositionInSamples() < endPosition_)
        return;
    if (isLooping()) {
        setCurrentPositionInSamples(range_->getStartInSamples());
        return;
    }
    // A back-end may have stopped by itself at the end of the sound, and `stop` reports only what it ends.
    const bool ranOut = !isPlaying() && getCurrentPositionInSamples() >= getAudioBuffer()->getSampleCount();
    // If the sound ran out by itself, the stop is reported here first, and `stop` follows only
    // when `reportStop` returns true. Otherwise `stop` does both, and also rewinds to the start of
    // the range.
    if (!ranOut || reportStop())
        stop();
}
