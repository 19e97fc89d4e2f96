/*
 * Keeps the decoded samples of one file behind a reader-writer lock, so that they can be edited or
 * replaced while the audio thread plays them. A load goes through `VLAudioLoader` to `finishLoad`,
 * and from there, like `resize` and `unload`, to `replaceSamples`, which swaps in a buffer built
 * beforehand. `write` and `fadeOut` change the samples in place under the exclusive lock instead.
 * Sample count and loaded state are mirrored in atomics, so that asking for them takes no lock.
 */
#include "Audio/VLAudioBuffer.h"

#include "Audio/VLAudioLoader.h"
#include "Misc/VLCrashAnalytics.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

/// How much a writer copies before it lets the audio thread in again.
constexpr int FramesPerWrite = 4096;

} // namespace

// Never shrinks, as `capacity` becomes the larger of the old and the new. `std::vector::resize`
// keeps the front and fills new room with zeros; growing at the end leaves interleaved frames in
// their places too.
void VLAudioBuffer::SampleBuffer::reserve(int frames) {
    capacity = std::max(capacity, frames);
    if (layout == ChannelLayout::Interleaved) {
        blocks[0].resize(static_cast<std::size_t>(capacity) * channelCount);
    } else {
        for (int channel = 0; channel < channelCount; ++channel)
            blocks[channel].resize(capacity);
    }
    allocated = capacity > 0 && channelCount > 0;
}

void VLAudioBuffer::SampleBuffer::setChannelLayout(ChannelLayout newLayout) {
    if (newLayout == layout)
        return;
    // One channel is the same in both layouts.
    if (!allocated || channelCount == 1) {
        layout = newLayout;
        return;
    }
    SampleBuffer converted{.sampleCount = sampleCount, .channelCount = channelCount, .layout = newLayout};
    converted.reserve(capacity);
    if (newLayout == ChannelLayout::Interleaved)
        readInterleaved(0, capacity, converted.blocks[0].data());
    else
        converted.writeInterleaved(0, capacity, blocks[0].data());
    *this = std::move(converted);
}

// Interleaved stereo keeps frame 3 of channel 1 at index 3 * 2 + 1 = 7.
float VLAudioBuffer::SampleBuffer::getSample(int channel, int frame) const {
    return layout == ChannelLayout::Planar ? blocks[channel][frame] : blocks[0][frame * channelCount + channel];
}

void VLAudioBuffer::SampleBuffer::readInterleaved(int start, int count, float* frames) const {
    if (layout == ChannelLayout::Interleaved) {
        std::copy_n(blocks[0].data() + start * channelCount, count * channelCount, frames);
        return;
    }
    for (int channel = 0; channel < channelCount; ++channel) {
        const float* block = blocks[channel].data() + start;
        for (int frame = 0; frame < count; ++frame)
            frames[frame * channelCount + channel] = block[frame];
    }
}

void VLAudioBuffer::SampleBuffer::writeInterleaved(int start, int count, const float* frames) {
    if (layout == ChannelLayout::Interleaved) {
        std::copy_n(frames, count * channelCount, blocks[0].data() + start * channelCount);
        return;
    }
    for (int channel = 0; channel < channelCount; ++channel) {
        float* block = blocks[channel].data() + start;
        for (int frame = 0; frame < count; ++frame)
            block[frame] = frames[frame * channelCount + channel];
    }
}

// The constructor is private, which rules out `std::make_shared`, and `weak_from_this` in
// `loadAsync` needs the buffer to be held by a `shared_ptr`.
std::shared_ptr<VLAudioBuffer> VLAudioBuffer::create(const std::string& path, ChannelLayout layout,
                                                     Admission admission) {
    return std::shared_ptr<VLAudioBuffer>(new VLAudioBuffer(path, layout, std::move(admission)));
}

VLAudioBuffer::VLAudioBuffer(std::string path, ChannelLayout layout, Admission admission)
    : samples_(std::make_unique<SampleBuffer>(SampleBuffer{.layout = layout})),
      filePath_(std::move(path)),
      admission_(std::move(admission)) {}

VLAudioBuffer::~VLAudioBuffer() = default;

void VLAudioBuffer::loadAsync(std::function<void(bool)> completion) {
    loading_ = true;
    // The callback holds a bare `this`; the weak pointer handed over beside it is what can tell
    // whether the buffer still lives.
    VLAudioLoader::loadBufferAsync(filePath_, samples_->layout, weak_from_this(), admission_,
                                   [this, completion = std::move(completion)](auto samples, auto reader) {
                                       const bool loaded = finishLoad(std::move(samples), std::move(reader));
                                       if (completion)
                                           completion(loaded);
                                   });
}

bool VLAudioBuffer::loadSync() {
    loading_ = true;
    VLAudioLoader::loadBufferSync(filePath_, samples_->layout, std::bind_front(&VLAudioBuffer::finishLoad, this),
                                  admission_);
    return isLoaded();
}

// Null `samples` means failure: the earlier samples and reader stay. On a first load the reader
// goes in before `loaded_` turns true, so whoever sees a loaded buffer also finds its sample rate.
bool VLAudioBuffer::finishLoad(std::unique_ptr<SampleBuffer> samples, std::unique_ptr<juce::AudioFormatReader> reader) {
    loading_ = false;
    if (!samples) {
        VLCrashAnalytics::shared()->recordException("VLAudioBuffer failed to load audio at path: " + filePath_);
        return false;
    }
    reader_ = std::move(reader);
    replaceSamples(std::move(samples));
    return true;
}

// A reference from `getSampleBuffer` goes stale here, as the old buffer is freed on return;
// holding `lockSamples` while using one keeps the swap waiting.
void VLAudioBuffer::replaceSamples(std::unique_ptr<SampleBuffer> samples) {
    // Swapped, so that the old samples are freed after the lock is released.
    const std::lock_guard lock(samplesLock_);
    samples_.swap(samples);
    sampleCount_ = samples_->sampleCount;
    loaded_ = samples_->allocated;
}

// The new buffer has no blocks, so `loaded_` turns false. It is built before `replaceSamples`
// locks, since `getChannelCount` takes the same lock, which is not recursive.
void VLAudioBuffer::unload() {
    replaceSamples(std::make_unique<SampleBuffer>(
        SampleBuffer{.sampleCount = sampleCount_, .channelCount = getChannelCount(), .layout = samples_->layout}));
}

int VLAudioBuffer::getChannelCount() const {
    const auto lock = lockSamples();
    return samples_->channelCount;
}

double VLAudioBuffer::getSampleRate() const {
    return reader_ ? reader_->sampleRate : 0;
}

// Comes from the reader, so `resize` does not change it: one second at 48 kHz cut to 24000 frames
// still gives 1.
double VLAudioBuffer::getLenghtInSeconds() const {
    return reader_ ? static_cast<double>(reader_->lengthInSamples) / reader_->sampleRate : 0;
}

void VLAudioBuffer::resize(int frames) {
    std::unique_ptr<SampleBuffer> resized;
    {
        const auto lock = lockSamples();
        if (!samples_->allocated)
            return;
        resized = std::make_unique<SampleBuffer>(*samples_);
    }
    resized->sampleCount = std::clamp(frames, 1, MaxFrames);
    // Without this `reserve` would keep the old room: 1000 frames resized to 400 would still take
    // up 1000.
    resized->capacity = 0;
    resized->reserve(resized->sampleCount);
    replaceSamples(std::move(resized));
}

// Reads and writes back under one exclusive lock, so that no other writer gets in between. For 4
// frames the gains are 0.75, 0.5, 0.25 and 0; a `frames` above the sample count fades the whole
// sound.
void VLAudioBuffer::fadeOut(int frames) {
    const std::lock_guard lock(samplesLock_);
    if (!samples_->allocated)
        return;
    const int count = std::clamp(frames, 0, samples_->sampleCount);
    const int start = samples_->sampleCount - count;
    const int channels = samples_->channelCount;
    std::vector<float> end(static_cast<std::size_t>(count * channels));
    samples_->readInterleaved(start, count, end.data());
    for (int frame = 0; frame < count; ++frame) {
        const auto gain = static_cast<float>(count - 1 - frame) / static_cast<float>(count);
        for (int channel = 0; channel < channels; ++channel)
            end[static_cast<std::size_t>(frame * channels + channel)] *= gain;
    }
    samples_->writeInterleaved(start, count, end.data());
}

// Locks anew for each piece and reads the sample count again, as a `resize` may come in between.
// Writing 10000 frames at 0 into a buffer of 5000 copies 4096, then 904, and stops once no room is
// left.
void VLAudioBuffer::write(int start, int count, const float* interleaved) {
    for (int done = 0; done < count; done += FramesPerWrite) {
        const std::lock_guard lock(samplesLock_);
        const int frames = std::min({FramesPerWrite, count - done, samples_->sampleCount - (start + done)});
        if (!samples_->allocated || frames <= 0)
            return;
        samples_->writeInterleaved(start + done, frames, interleaved + done * samples_->channelCount);
    }
}
