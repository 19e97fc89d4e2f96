#pragma once

#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <system_error>

class VLOutputRecorder;

/// Records the app's output to a file and counts the recording's time. Engine thread only.
class VLRecorderController : public engine::Ref {
public:
    /// Gets the seconds recorded so far, every frame of a recording.
    using TimeHandler = std::function<void(float)>;
    /// Gets why a recording stopped by itself: its file could not be written. The file then holds what of it decodes,
    /// or is gone.
    using FailureHandler = std::function<void(std::error_code)>;

    VLRecorderController();
    ~VLRecorderController() override;
    static VLRecorderController* create();

    /// Replaces the file at `path` by a FLAC recording. `isRecording` stays false when that cannot start, and
    /// `getError` says why.
    void startRecording(const std::string& path);
    void stopRecording();
    bool isRecording() const { return recording_; }
    /// Why the last recording's file could not be written, found as it started, while it ran or as it stopped; empty
    /// when it could.
    std::error_code getError() const;

    virtual const TimeHandler& getTrackingTimeHandler() const { return timeHandler_; }
    virtual void setTrackingTimeHandler(TimeHandler handler) { timeHandler_ = std::move(handler); }
    void setFailureHandler(FailureHandler handler) { failureHandler_ = std::move(handler); }

private:
    void update(float dt);

    TimeHandler timeHandler_;
    FailureHandler failureHandler_;
    std::unique_ptr<VLOutputRecorder> recorder_;
    bool recording_ = false;
    float recordTime_ = 0.0f;
};
