/*
 * Turns sound files into blocks of float samples by way of a JUCE reader, on the caller's thread
 * or on a new one. The asynchronous path runs the synchronous one in its own thread, parks the
 * outcome in a shared record and posts that to the engine thread. An optional admission callback
 * is asked about the size before memory is taken for the samples.
 */
#include "Audio/VLAudioLoader.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "Misc/VLCocosThread.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <thread>

namespace {

using SampleBuffer = VLAudioBuffer::SampleBuffer;

// The try block spans the whole function, so running out of memory for a huge file ends as a null
// result and not as an exception in a detached thread, which would end the program.
std::unique_ptr<SampleBuffer> decode(juce::AudioFormatReader& reader, VLAudioBuffer::ChannelLayout layout) try {
    auto samples = std::make_unique<SampleBuffer>();
    samples->sampleCount = static_cast<int>(reader.lengthInSamples);
    samples->channelCount = std::min(static_cast<int>(reader.numChannels), VLAudioBuffer::MaxChannels);
    samples->reserve(samples->sampleCount);
    // The view borrows these pointers, so the reader fills the blocks directly without a second
    // copy. They are taken after `reserve`, since the blocks must have their room by then.
    float* const channels[] = {samples->blocks[0].data(), samples->blocks[1].data()};
    juce::AudioBuffer<float> view(channels, samples->channelCount, samples->sampleCount);
    reader.read(&view, 0, samples->sampleCount, 0, true, true);
    samples->setChannelLayout(layout);
    return samples;
} catch (const std::bad_alloc&) {
    return nullptr;
}

std::int64_t samplesOf(const juce::AudioFormatReader& reader) {
    return reader.lengthInSamples * std::min<std::int64_t>(reader.numChannels, VLAudioBuffer::MaxChannels);
}

} // namespace

bool VLAudioLoader::isLoadable(const std::string& path, std::int64_t maxSamples) {
    return VLJuceHelper::createReaderForWholeFile(path, maxSamples) != nullptr;
}

std::optional<std::int64_t> VLAudioLoader::countSamples(const std::string& path) {
    const auto reader = VLJuceHelper::createReaderForWholeFile(path);
    return reader ? std::optional(samplesOf(*reader)) : std::nullopt;
}

void VLAudioLoader::loadBufferSync(const std::string& path, VLAudioBuffer::ChannelLayout layout, const Result& result,
                                   const VLAudioBuffer::Admission& admission) {
    auto reader = VLJuceHelper::createReaderForWholeFile(path);
    // Without an admission callback the share is null and loading goes on. With one, a null share
    // means refusal. The share is then stored in the samples, so it is held for as long as they
    // hold it.
    std::shared_ptr<const void> share = reader && admission ? admission(samplesOf(*reader)) : nullptr;
    if (admission && !share)
        reader.reset();
    // A failed decode drops the reader as well, so `result` gets both or neither.
    auto samples = reader ? decode(*reader, layout) : nullptr;
    if (samples)
        samples->share = std::move(share);
    else
        reader.reset();
    result(std::move(samples), std::move(reader));
}

void VLAudioLoader::loadBufferAsync(const std::string& path, VLAudioBuffer::ChannelLayout layout,
                                    std::weak_ptr<VLAudioBuffer> buffer, VLAudioBuffer::Admission admission,
                                    Result result) {
    // Held through a shared_ptr, so that the lambdas carrying it stay copyable although its
    // unique_ptrs are not.
    struct Load {
        std::weak_ptr<VLAudioBuffer> buffer;
        Result result;
        std::unique_ptr<SampleBuffer> samples;
        std::unique_ptr<juce::AudioFormatReader> reader;
    };

    std::thread([path, layout, admission = std::move(admission),
                 load = std::make_shared<Load>(Load{std::move(buffer), std::move(result)})]() mutable {
        loadBufferSync(
            path, layout,
            [&load](auto samples, auto reader) {
                load->samples = std::move(samples);
                load->reader = std::move(reader);
            },
            admission);
        // Moved, so that whatever `result` holds is released on the engine thread.
        VLCocosThread::invoke("vl_audio_buffer_load_completion", [load = std::move(load)] {
            // The locked pointer keeps the buffer alive during the call. If it is gone, the
            // samples and the reader are freed along with the record.
            if (const auto alive = load->buffer.lock())
                load->result(std::move(load->samples), std::move(load->reader));
        });
    }).detach();
}
