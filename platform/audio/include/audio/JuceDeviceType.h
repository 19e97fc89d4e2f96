#pragma once

#include "audio/Connection.h"

#include <memory>

namespace juce {
class AudioIODevice;
class AudioIODeviceType;
} // namespace juce

namespace audio {

/// The platform's device as JUCE's device manager wants it: one type with one device, which always opens.
/// `afterBlock` sees each block on the audio thread once the manager has mixed it.
std::unique_ptr<juce::AudioIODeviceType> createJuceDeviceType(BlockCallback afterBlock);

/// The connection under `device` while it is open, when it is one of that type's; else null.
Connection* connectionOf(juce::AudioIODevice* device);

} // namespace audio
