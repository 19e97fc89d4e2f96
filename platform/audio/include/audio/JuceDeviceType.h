#pragma once

#include "audio/Connection.h"

#include <memory>

namespace juce {
class AudioIODeviceType;
}

namespace audio {

/// The platform's device as JUCE's device manager wants it: one type with one device, which always opens.
/// `afterBlock` sees each block on the audio thread once the manager has mixed it.
std::unique_ptr<juce::AudioIODeviceType> createJuceDeviceType(BlockCallback afterBlock);

} // namespace audio
