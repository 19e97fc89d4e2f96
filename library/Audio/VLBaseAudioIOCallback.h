#pragma once

/// Sees every audio block, after the back-end has mixed it, while registered with `VLAudioEngine`.
class VLBaseAudioIOCallback {
public:
    /// Audio thread. It must not add or remove IO callbacks.
    virtual void audioDeviceIOCallbackInt(const float** inputs, int inputCount, float** outputs, int outputCount,
                                          int frames) = 0;

    /// Lower priorities are called first.
    int getPriority() const { return priority_; }

protected:
    explicit VLBaseAudioIOCallback(int priority) : priority_(priority) {}
    ~VLBaseAudioIOCallback() = default;

private:
    int priority_;
};
