/*
 * Renders a sound file through a chain of JUCE sources: the reader, a transport that applies the
 * volume, and a resampler that applies the pitch. `apply` builds the chain afresh from the stored
 * settings, and `writeFrom` pulls blocks through it, fades them and hands them to the writer. The
 * writer works on a temporary file, which is why input and output may share a path.
 */
#include "Audio/VLAudioTransform.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "Audio/VLAudioWriter.h"
#include "Audio/VLWaveformRange.h"
#include "Misc/VLDebug.h"
#include "Misc/VLFile.h"
#include "engine/FileUtils.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_formats/juce_audio_formats.h>

namespace {

constexpr int BlockFrames = 1024;
/// Eight octaves: the resampler's memory grows with the ratio.
constexpr float HighestPitch = 256;

bool haveSameExtension(const std::string& a, const std::string& b) {
    return engine::FileUtils::getFileExtension(a) == engine::FileUtils::getFileExtension(b);
}

} // namespace

VLAudioTransform* VLAudioTransform::create(const std::string& inputPath, const std::string& outputPath) {
    auto* transform = engine::create<VLAudioTransform>();
    return transform->init(inputPath, outputPath) ? transform : nullptr;
}

VLAudioTransform::~VLAudioTransform() {
    VLDebug::log("VLAudioTransform", "destroying audio transform");
}

// Fades set earlier survive a second call.
bool VLAudioTransform::init(const std::string& inputPath, const std::string& outputPath) {
    inputPath_ = inputPath;
    outputPath_ = outputPath;
    pitch_ = 1;
    volume_ = 1;
    return true;
}

bool VLAudioTransform::apply(const VLWaveformRange* range, VLAudioFormat::FORMAT format) const {
    const auto reader = VLJuceHelper::createReaderByContent(inputPath_);
    if (!reader)
        return false;
    const juce::int64 start = range ? range->getStartInSamples() : 0;
    const juce::int64 frames = (range ? range->getEndInSamples() : reader->lengthInSamples) - start;
    // The pitch test is written as a negated range check so that NaN fails it too.
    if (frames <= 0 || frames > std::numeric_limits<int>::max() || !(pitch_ > 0 && pitch_ <= HighestPitch))
        return false;

    const bool wholeFile = start == 0 && frames == reader->lengthInSamples;
    // With equal paths there is nothing to do, and the file is not touched.
    if (volume_ == 1 && pitch_ == 1 && fadeIn_ == 0 && fadeOut_ == 0 && wholeFile &&
        haveSameExtension(inputPath_, outputPath_))
        return inputPath_ == outputPath_ || VLFile::copy(inputPath_, outputPath_);

    const auto channels = static_cast<int>(reader->numChannels);
    // False leaves the reader with its unique_ptr. Each object from here on borrows the one before
    // it, so the order of declaration matters: they are destroyed in reverse, the borrower first.
    juce::AudioFormatReaderSource source(reader.get(), false);
    juce::AudioTransportSource transport;
    transport.setSource(&source);
    transport.setGain(volume_);
    juce::ResamplingAudioSource resampler(&transport, false, channels);
    // Set before `prepareToPlay`, which sizes the resampler's buffer by the ratio: at 2, a block
    // of 1024 frames draws on about 2048 frames of input.
    resampler.setResamplingRatio(pitch_);
    resampler.prepareToPlay(BlockFrames, reader->sampleRate);
    // The transport glides to a new gain over one block. An empty one spares the sound's attack from that.
    juce::AudioBuffer<float> nothing(channels, 0);
    transport.getNextAudioBlock(juce::AudioSourceChannelInfo(nothing));
    transport.setNextReadPosition(start);
    transport.start();
    // `frames` counts output. A range of 4000 frames at pitch 2 still writes 4000, drawn from
    // about 8000 frames of input, so the reading runs past the range's end.
    return VLAudioWriter::writeFile(
        outputPath_, format, reader->sampleRate, channels, static_cast<int>(reader->bitsPerSample),
        [&](juce::AudioFormatWriter& writer) { return writeFrom(resampler, writer, frames); });
}

bool VLAudioTransform::writeFrom(juce::AudioSource& source, juce::AudioFormatWriter& writer,
                                 std::int64_t frames) const {
    juce::AudioBuffer<float> block(static_cast<int>(writer.getNumChannels()), BlockFrames);
    const auto scale = [&block](std::int64_t frame, float gain) {
        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            block.setSample(channel, static_cast<int>(frame), block.getSample(channel, static_cast<int>(frame)) * gain);
    };
    for (std::int64_t left = frames; left > 0;) {
        const int count = static_cast<int>(std::min<std::int64_t>(left, BlockFrames));
        juce::AudioSourceChannelInfo info(&block, 0, count);
        info.clearActiveBufferRegion();
        source.getNextAudioBlock(info);
        // Frame i of the block is frames - left + i frames from the start, and left - 1 - i from the end.
        const std::int64_t done = frames - left;
        // A fade-in of 1500 frames covers all 1024 of the first block and 476 of the second, whose
        // frame 0 gets 1025/1500. After that the bound is negative and the loop does not run.
        for (std::int64_t frame = 0; frame < std::min<std::int64_t>(fadeIn_ - done, count); ++frame)
            scale(frame, static_cast<float>(done + frame + 1) / static_cast<float>(fadeIn_));
        // With 3000 frames and a fade-out of 500, the third block has 952 left. The fade starts at
        // its frame 452 with 499/500 and reaches 0 at frame 951. Where both fades overlap, their
        // gains multiply.
        for (std::int64_t frame = std::max<std::int64_t>(left - fadeOut_, 0); frame < count; ++frame)
            scale(frame, static_cast<float>(left - 1 - frame) / static_cast<float>(fadeOut_));
        // Giving up here makes `writeFile` fail before its rename, so the half-written output does
        // not reach the target.
        if (!writer.writeFromAudioSampleBuffer(block, 0, count))
            return false;
        left -= count;
    }
    return true;
}
