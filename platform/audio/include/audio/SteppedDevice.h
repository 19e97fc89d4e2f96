#pragma once

#include <span>

namespace audio {

/// The handle of `DeviceKind::Stepped`. The thread that steps it is the audio thread for that block.
class SteppedDevice {
public:
    /// Renders one block into `left` and `right`, which each take `deviceOptions().blockSize` frames.
    /// While the device is closed it fills them with silence and returns false.
    static bool step(float* left, float* right);

    /// Queues what the microphone will hear. An input that is open and has run dry hears silence.
    static void feedInput(std::span<const float> samples);
};

} // namespace audio
