/*
 * Passes the microphone's blocks to a file writer and keeps a copy of the latest for metering.
 * `renderInput` runs on the audio thread and does both; `update` is scheduled on the engine thread
 * and hands the copy to the callback. The metering lock guards the buffer they share.
 */
#include "Audio/VLMicRecorder.h"

#include "Audio/VLAudioEngine.h"
#include "Audio/VLRecordingWriter.h"
#include "audio/Device.h"
#include "engine/Scheduler.h"

#include <algorithm>

namespace {

/// The metering buffer has room for this from the start, so the audio thread never grows it.
constexpr int LongestBlock = audio::DeviceOptions::MaxBlockSize;

} // namespace

VLMicRecorder::VLMicRecorder(VLAudioEngine* engine)
    : VLJuceInput(engine), writer_(std::make_unique<VLRecordingWriter>("InputMicRecorderThread")) {
    meteringBuffer_.reserve(LongestBlock);
    setRenderInputCallback(std::bind_front(&VLMicRecorder::renderInput, this));
}

VLMicRecorder::~VLMicRecorder() {
    // Must happen here, not in the base class: by the time its destructor runs, the writer and the
    // lock that `renderInput` uses are gone.
    stopCapturing();
}

void VLMicRecorder::setRenderInputMicCallback(InputCallback callback) {
    meteringCallback_ = std::move(callback);
}

bool VLMicRecorder::startCapturing(const std::string& path, VLAudioFormat::FORMAT format) {
    // The steps run in this order and end at the first that fails; `stopCapturing` then undoes
    // those that succeeded.
    if (getEngine().activeInputChannels() == 0 || !startRendering() || !startRecording(path, format)) {
        stopCapturing();
        return false;
    }
    if (meteringCallback_)
        engine::Scheduler::shared()->scheduleUpdate(this, [this](float dt) { update(dt); });
    return true;
}

void VLMicRecorder::stopCapturing() {
    engine::Scheduler::shared()->unscheduleAll(this);
    stop();
    stopRendering();
}

bool VLMicRecorder::startRecording(const std::string& path, VLAudioFormat::FORMAT format) {
    stop();
    return getSampleRate() > 0 && writer_->open(path, format, getSampleRate(), 1);
}

void VLMicRecorder::stop() {
    writer_->close();
    const std::lock_guard lock(meteringLock_);
    // While the buffer is empty, `update` skips the callback.
    meteringBuffer_.clear();
}

bool VLMicRecorder::isRecording() const {
    return writer_->isOpen();
}

void VLMicRecorder::update(float) {
    std::unique_lock lock(meteringLock_);
    // The callback runs on a copy, outside the lock. The audio thread then waits for no more than
    // the copying, and the callback can call `stop`, which takes the same lock.
    const std::vector<float> block = meteringBuffer_;
    lock.unlock();
    const float* channels[] = {block.data()};
    if (meteringCallback_ && !block.empty())
        meteringCallback_(channels, static_cast<int>(block.size()));
}

void VLMicRecorder::renderInput(const float** channels, int frames) {
    writer_->write(channels, 1, frames);
    const std::lock_guard lock(meteringLock_);
    // A longer block is cut for metering only; the file gets all of it.
    meteringBuffer_.assign(channels[0], channels[0] + std::min(frames, LongestBlock));
}
