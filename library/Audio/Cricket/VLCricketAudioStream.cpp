/*
 * Decodes an audio file piece by piece into interleaved 16-bit samples. The constructor only notes
 * the path; `init` opens the reader, and until then, or if that fails, channels, rate and length
 * are all 0. `read` moves `position_` forward, which the seek function also sets, so reading
 * continues from wherever it was last put.
 */
#include "Audio/Cricket/VLCricketAudioStream.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "Audio/VLAudioBuffer.h"
#include "Misc/VLDebug.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace {

constexpr int ChunkFrames = 512;

std::int16_t toInt16(float sample) {
    // Clamped first, so a sample beyond full scale does not overflow: 1.5 becomes 32767, and -1
    // becomes -32767.
    return static_cast<std::int16_t>(juce::roundToInt(std::clamp(sample, -1.f, 1.f) * 32767));
}

} // namespace

VLCricketAudioStream::VLCricketAudioStream(std::string path) : path_(std::move(path)) {
    VLDebug::log(VL_TAG, "CONSTRUCTOR", true);
}

VLCricketAudioStream::~VLCricketAudioStream() {
    VLDebug::log(VL_TAG, "DESTRUCTOR", true);
}

void VLCricketAudioStream::init() {
    reader_ = VLJuceHelper::createReaderFor(path_);
    initialized_ = true;
}

int VLCricketAudioStream::getChannels() const {
    return reader_ ? std::min(static_cast<int>(reader_->numChannels), VLAudioBuffer::MaxChannels) : 0;
}

int VLCricketAudioStream::getSampleRate() const {
    return reader_ ? static_cast<int>(reader_->sampleRate) : 0;
}

int VLCricketAudioStream::getLength() const {
    return reader_ ? static_cast<int>(reader_->lengthInSamples) : 0;
}

int VLCricketAudioStream::read(std::int16_t* buffer, int frames) {
    float left[ChunkFrames];
    float right[ChunkFrames];
    // One array for each channel, so `VLAudioBuffer::MaxChannels` must not exceed two.
    float* const chunk[] = {left, right};
    const int channels = getChannels();
    int written = 0;
    // Without a reader the length is 0, so the loop is not entered and the result is 0. A request
    // for 1200 frames far from the end is decoded as 512, 512 and 176; near the end fewer frames
    // are returned than asked for.
    while (written < frames && position_ < getLength()) {
        const int count = std::min({ChunkFrames, frames - written, getLength() - position_});
        // Wraps the two arrays without owning them, so the reader decodes straight into `chunk`.
        juce::AudioBuffer<float> view(chunk, channels, count);
        reader_->read(&view, 0, count, position_, true, true);
        for (int frame = 0; frame < count; ++frame) {
            for (int channel = 0; channel < channels; ++channel)
                *buffer++ = toInt16(chunk[channel][frame]);
        }
        written += count;
        position_ += count;
    }
    return written;
}
