/*
 * Answers JUCE's reads at any position from a decoder that runs forward in chunks. `readSamples`
 * seeks only when a request does not start where the last one ended, then decodes into one
 * interleaved buffer and spreads that over the destination channels.
 */
#include "Audio/Juce/VLChunkedReader.h"

#include <algorithm>

VLChunkedReader::VLChunkedReader(juce::InputStream* stream, const juce::String& formatName, double rate, int channels,
                                 juce::int64 length)
    : AudioFormatReader(stream, formatName),
      decoded_(static_cast<std::size_t>(ChunkFrames) * static_cast<std::size_t>(channels)) {
    sampleRate = rate;
    numChannels = static_cast<unsigned>(channels);
    bitsPerSample = 32;
    // Tells JUCE that the `int*` destinations hold floats, which `readSamples` writes through a
    // cast.
    usesFloatingPointData = true;
    lengthInSamples = length;
}

bool VLChunkedReader::readSamples(int* const* destinations, int destinationCount, int offset, juce::int64 start,
                                  int frames) {
    // Clears what lies beyond the end and lowers `frames` to the rest: with a length of 1000, a
    // read of 300 from 900 leaves 100.
    clearSamplesBeyondAvailableLength(destinations, destinationCount, offset, start, frames, lengthInSamples);
    if (frames <= 0)
        return true;
    if (start != position_) {
        if (!seek(start)) {
            // Matches no valid start, so the next read has to seek.
            position_ = -1;
            return false;
        }
        position_ = start;
    }

    const int channels = static_cast<int>(numChannels);
    while (frames > 0) {
        const int got = decode(decoded_.data(), std::min(frames, ChunkFrames));
        for (int channel = 0; channel < destinationCount; ++channel) {
            if (!destinations[channel])
                continue;
            float* destination = reinterpret_cast<float*>(destinations[channel]) + offset;
            // Destinations beyond the decoder's channels repeat its last one, so mono fills both
            // sides of a stereo read.
            const int source = std::min(channel, channels - 1);
            for (int frame = 0; frame < got; ++frame)
                destination[frame] = decoded_[static_cast<std::size_t>(frame * channels + source)];
        }
        offset += got;
        frames -= got;
        position_ += got;
        if (got <= 0) {
            position_ = -1;
            break;
        }
    }
    for (int channel = 0; channel < destinationCount; ++channel) {
        if (destinations[channel] && frames > 0)
            std::fill_n(reinterpret_cast<float*>(destinations[channel]) + offset, frames, 0.f);
    }
    return true;
}
