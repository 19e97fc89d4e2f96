#pragma once

#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <string>

class VLOutputRecorder;

/// Records the app's output to a file and counts the recording's time. Engine thread only.
class VLRecorderController : public engine::Ref {
public:
    /// Gets the seconds recorded so far, every frame of a recording.
    using TimeHandler = std::function<void(float)>;

    VLRecorderController();
    ~VLRecorderController() override;
    static VLRecorderController* create();

    /// Replaces the file at `path` by a FLAC recording. `isRecording` stays false when that cannot start.
    void startRecording(const std::string& path);
    void stopRecording();
    bool isRecording() const { return recording_; }

    virtual const TimeHandler& getTrackingTimeHandler() const { return timeHandler_; }
    virtual void setTrackingTimeHandler(TimeHandler handler) { timeHandler_ = std::move(handler); }

private:
    void update(float dt);

    TimeHandler timeHandler_;
    std::unique_ptr<VLOutputRecorder> recorder_;
    bool recording_ = false;
    float recordTime_ = 0.0f;
};
