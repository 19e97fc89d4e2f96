#pragma once

#include "Audio/VLAudioFormat.h"
#include "Audio/VLBaseAudioIOCallback.h"

#include <memory>
#include <string>
#include <system_error>

class VLRecordingWriter;

/// Records what the app plays into a 16-bit file at the device's rate. Engine thread only.
class VLOutputRecorder final : private VLBaseAudioIOCallback {
public:
    VLOutputRecorder();
    /// Completes a running recording.
    ~VLOutputRecorder();

    /// Replaces the file at `path`. False when nothing will be recorded, and `getError` says why; there is then nothing
    /// to stop.
    bool startCapturing(const std::string& path, VLAudioFormat::FORMAT format);
    /// The file is complete when this returns.
    void stopCapturing();

    /// While capturing, these end one file and begin another.
    bool startRecording(const std::string& path, VLAudioFormat::FORMAT format);
    void stopRecording();
    bool isRecording() const;
    /// Why the file stopped growing before it was stopped: a write failed. Then `stopCapturing` keeps what decodes.
    /// After a failed start, why it could not start.
    std::error_code getError() const;

private:
    void audioDeviceIOCallbackInt(const float** inputs, int inputCount, float** outputs, int outputCount,
                                  int frames) override;

    std::unique_ptr<VLRecordingWriter> writer_;
    bool capturing_ = false;
    /// The last start found no sound to record.
    bool noSound_ = false;
};
