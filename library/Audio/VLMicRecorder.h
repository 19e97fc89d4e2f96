#pragma once

#include "Audio/Juce/VLJuceInput.h"
#include "Audio/VLAudioFormat.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class VLRecordingWriter;

/// Records the microphone into a mono file, once `VLAudioEngine::setInputChannels` has opened it.
/// Engine thread only.
class VLMicRecorder : public VLJuceInput {
public:
    explicit VLMicRecorder(VLAudioEngine* engine);
    /// Completes a running recording.
    ~VLMicRecorder() override;

    /// While capturing, `callback` gets a copy of the latest input block every frame. Set it beforehand.
    void setRenderInputMicCallback(InputCallback callback);

    /// Replaces the file at `path`. False when nothing will be recorded (no input is open, or the file
    /// cannot be written); there is then nothing to stop.
    bool startCapturing(const std::string& path, VLAudioFormat::FORMAT format);
    /// The file is complete when this returns.
    void stopCapturing();

    /// While capturing, these end one file and begin another.
    bool startRecording(const std::string& path, VLAudioFormat::FORMAT format);
    void stop();
    bool isRecording() const;

    void update(float dt);

private:
    void renderInput(const float** channels, int frames);

    InputCallback meteringCallback_;
    std::unique_ptr<VLRecordingWriter> writer_;
    std::mutex meteringLock_;
    std::vector<float> meteringBuffer_;
};
