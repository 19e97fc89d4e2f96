/*
 * Joins the engine's audio callbacks and passes each output block to a file writer. `capturing_`
 * tells whether the callback is registered, which is separate from whether a file is open, so
 * files can change while the callback stays in place.
 */
#include "Audio/VLOutputRecorder.h"

#include "Audio/VLAudioEngine.h"
#include "Audio/VLRecordingWriter.h"
#include "Misc/VLDebug.h"

#include <algorithm>
#include <utility>

namespace {

/// After the microphone's input, so that the file holds what is heard.
constexpr int Priority = 128;

} // namespace

VLOutputRecorder::VLOutputRecorder()
    : VLBaseAudioIOCallback(Priority), writer_(std::make_unique<VLRecordingWriter>("OutputRecorderThread")) {}

VLOutputRecorder::~VLOutputRecorder() {
    if (capturing_)
        stopCapturing();
}

bool VLOutputRecorder::startCapturing(const std::string& path, VLAudioFormat::FORMAT format) {
    VL_TRACE();
    if (!startRecording(path, format)) {
        // When the engine is paused or absent, `startRecording` returns without touching the
        // writer. A file from an earlier start may then still be open, and this completes it.
        stopCapturing();
        return false;
    }
    if (!std::exchange(capturing_, true))
        VLAudioEngine::current()->addAudioIOCallback(this);
    return true;
}

void VLOutputRecorder::stopCapturing() {
    VL_TRACE();
    stopRecording();
    // The engine may have gone before the recorder, and then there is no list to leave.
    if (std::exchange(capturing_, false) && VLAudioEngine::current())
        VLAudioEngine::current()->removeAudioIOCallback(this);
}

bool VLOutputRecorder::startRecording(const std::string& path, VLAudioFormat::FORMAT format) {
    VL_TRACE();
    const VLAudioEngine* engine = VLAudioEngine::current();
    noSound_ = !engine || engine->isPaused();
    if (noSound_)
        return false;
    // A device with six outputs gives a stereo file of the first two.
    return writer_->open(path, format, engine->getDeviceSampleRate(), std::min(engine->activeOutputChannels(), 2));
}

void VLOutputRecorder::stopRecording() {
    VL_TRACE();
    writer_->close();
}

bool VLOutputRecorder::isRecording() const {
    return writer_->isOpen();
}

std::error_code VLOutputRecorder::getError() const {
    // The writer was not asked in this case, so its own error would belong to an earlier file.
    return noSound_ ? std::make_error_code(std::errc::no_such_device) : writer_->getError();
}

void VLOutputRecorder::audioDeviceIOCallbackInt(const float**, int, float** outputs, int outputCount, int frames) {
    writer_->write(outputs, outputCount, frames);
}
