/*
 * Joins the engine's audio callbacks between start and stop, passes the input channels of a block
 * to one callback and fills the outputs with zeros. Starting or stopping twice in a row adds or
 * removes it just once, and still returns true.
 */
#include "Audio/Juce/VLJuceInput.h"

#include "Audio/VLAudioEngine.h"

#include <algorithm>
#include <utility>

VLJuceInput::VLJuceInput(VLAudioEngine* engine) : VLBaseAudioIOCallback(0), engine_(engine) {}

void VLJuceInput::audioDeviceIOCallbackInt(const float** inputs, int inputCount, float** outputs, int outputCount,
                                           int frames) {
    if (inputCount > 0 && renderInputCallback_)
        renderInputCallback_(inputs, frames);
    for (int channel = 0; channel < outputCount; ++channel) {
        if (outputs[channel])
            std::fill_n(outputs[channel], frames, 0.f);
    }
}

bool VLJuceInput::startRendering() {
    if (!std::exchange(rendering_, true))
        engine_->addAudioIOCallback(this);
    // Read on a repeated start too, which so picks up a changed device rate.
    sampleRate_ = engine_->getDeviceSampleRate();
    return true;
}

bool VLJuceInput::stopRendering() {
    if (std::exchange(rendering_, false))
        engine_->removeAudioIOCallback(this);
    sampleRate_ = 0;
    return true;
}

void VLJuceInput::setRenderInputCallback(InputCallback callback) {
    renderInputCallback_ = std::move(callback);
}
