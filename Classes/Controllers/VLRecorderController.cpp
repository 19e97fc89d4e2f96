/*
 * Passes the start and stop of a recording on to the output recorder and polls it on each update
 * in between. The poll is how a write error gets noticed: it ends the recording and then tells the
 * failure handler. The scheduled callback holds `this`, so it is taken off on stop and in the
 * destructor.
 */
#include "Controllers/VLRecorderController.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Audio/VLOutputRecorder.h"
#include "Misc/VLFile.h"
#include "engine/Scheduler.h"

VLRecorderController::VLRecorderController() : recorder_(std::make_unique<VLOutputRecorder>()) {}

VLRecorderController::~VLRecorderController() {
    engine::Scheduler::shared()->unscheduleAll(this);
}

VLRecorderController* VLRecorderController::create() {
    return engine::create<VLRecorderController>();
}

void VLRecorderController::startRecording(const std::string& path) {
    if (recording_)
        return;

    recordTime_ = 0;
    VLFile::remove(path);
    recording_ = recorder_->startCapturing(path, VLAudioFormat::FLAC);
    if (!recording_)
        return;
    engine::Scheduler::shared()->scheduleUpdate(this, [this](float dt) { update(dt); });
    VLAnalyticsEvent("rec_kit_started").send();
}

void VLRecorderController::stopRecording() {
    if (!recording_)
        return;

    engine::Scheduler::shared()->unscheduleUpdate(this);
    recorder_->stopCapturing();
    recording_ = false;
    VLAnalyticsEvent("rec_kit_stopped").send();
}

std::error_code VLRecorderController::getError() const {
    return recorder_->getError();
}

void VLRecorderController::update(float dt) {
    if (const std::error_code error = getError()) {
        // Stopped first, so that the handler finds `isRecording` false and can start another
        // recording.
        stopRecording();
        if (failureHandler_)
            failureHandler_(error);
        return;
    }
    if (!timeHandler_)
        return;
    recordTime_ += dt;
    timeHandler_(recordTime_);
}
