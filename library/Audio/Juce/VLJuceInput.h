#pragma once

#include "Audio/VLBaseAudioIOCallback.h"

#include <functional>

class VLAudioEngine;

/// Hands the microphone's blocks to a callback, and silences the output while it does.
/// Engine thread only.
class VLJuceInput : public VLBaseAudioIOCallback {
public:
    using InputCallback = std::function<void(const float** channels, int frames)>;

    explicit VLJuceInput(VLAudioEngine* engine);
    /// The owner stops rendering first.
    virtual ~VLJuceInput() = default;

    void audioDeviceIOCallbackInt(const float** inputs, int inputCount, float** outputs, int outputCount,
                                  int frames) override;
    virtual bool startRendering();
    virtual bool stopRendering();
    virtual bool isRendering() const { return rendering_; }

    /// Set it while not rendering. It runs on the audio thread.
    void setRenderInputCallback(InputCallback callback);
    /// The device's rate while rendering, else 0.
    double getSampleRate() const { return sampleRate_; }

protected:
    VLAudioEngine& getEngine() const { return *engine_; }

private:
    bool rendering_ = false;
    double sampleRate_ = 0;
    InputCallback renderInputCallback_;
    VLAudioEngine* engine_;
};
