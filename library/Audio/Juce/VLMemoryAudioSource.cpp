/*
 * Copies samples from memory into the blocks asked for, either from `samples_` or from a shared
 * `buffer_` that stays locked during the copy. Both ways end in `copyFrom`, which starts at
 * `position_`, wraps round when looping and stores where it stopped.
 */
#include "Audio/Juce/VLMemoryAudioSource.h"

#include "Audio/VLAudioBuffer.h"

VLMemoryAudioSource::VLMemoryAudioSource(juce::AudioBuffer<float> samples, bool looping)
    : samples_(std::move(samples)), looping_(looping) {}

VLMemoryAudioSource::VLMemoryAudioSource(std::shared_ptr<VLAudioBuffer> buffer) : buffer_(std::move(buffer)) {}

juce::int64 VLMemoryAudioSource::getTotalLength() const {
    return buffer_ ? buffer_->getSampleCount() : samples_.getNumSamples();
}

void VLMemoryAudioSource::getNextAudioBlock(const juce::AudioSourceChannelInfo& block) {
    // Cleared first, since the copy may leave frames or channels untouched: past the end, or while
    // nothing is allocated.
    block.clearActiveBufferRegion();
    if (!buffer_) {
        copyFrom(samples_, block);
        return;
    }
    const auto lock = buffer_->lockSamples();
    VLAudioBuffer::SampleBuffer& samples = buffer_->getSampleBuffer();
    float* const channels[] = {samples.blocks[0].data(), samples.blocks[1].data()};
    if (samples.allocated)
        copyFrom({channels, samples.channelCount, samples.sampleCount}, block);
}

void VLMemoryAudioSource::copyFrom(const juce::AudioBuffer<float>& samples, const juce::AudioSourceChannelInfo& block) {
    const int length = samples.getNumSamples();
    // Keeps the modulo below from dividing by zero.
    if (length == 0)
        return;
    // Read once, so that a change during the block cannot split the loop's condition from the
    // position stored.
    const bool looping = looping_;
    const bool mono = samples.getNumChannels() == 1;
    const int outputs = block.buffer->getNumChannels();
    const int channels = mono ? outputs : std::min(outputs, samples.getNumChannels());

    juce::int64 position = position_;
    for (int done = 0; done < block.numSamples && (looping || position < length);) {
        // From position 90 of 100, a looping block of 32 takes 10 frames, then 22 from the start,
        // and stores 22.
        const auto start = static_cast<int>(position % length);
        const int frames = std::min(block.numSamples - done, length - start);
        for (int channel = 0; channel < channels; ++channel)
            block.buffer->copyFrom(channel, block.startSample + done, samples, mono ? 0 : channel, start, frames);
        done += frames;
        position += frames;
    }
    position_ = looping ? position % length : position;
}
