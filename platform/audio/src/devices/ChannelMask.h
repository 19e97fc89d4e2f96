#pragma once

#include <juce_core/juce_core.h>

namespace audio {

/// The first `count` channels, as JUCE's devices name them.
inline juce::BigInteger firstChannels(int count) {
    juce::BigInteger channels;
    channels.setRange(0, count, true);
    return channels;
}

} // namespace audio
