/*
 * Stretches a decoded sound in place. `changeTempoAsync` turns the wanted tempo into a change
 * relative to the present one and hands the work to a task. There `stretch` copies the sound,
 * feeds the copy through one SoundTouch processor piece by piece and writes each result over the
 * old content. Each finished piece is reported back through `VLCocosThread`.
 */
#include "Audio/VLMemoryPlayer.h"

#include "Misc/VLCPUAsyncTask.h"
#include "Misc/VLCocosThread.h"

#include <soundtouch/SoundTouch.h>

#include <algorithm>
#include <cmath>

namespace {

/// SoundTouch throws above this. The rate only sizes its windows.
constexpr double HighestProcessorRate = 192000;

/// Rewrites `buffer` chunk by chunk. It works from a copy, so the audio thread can play what is finished.
void stretch(VLAudioBuffer& buffer, double sampleRate, double percent, int chunks,
             const std::function<void(int)>& chunkDone) {
    auto lock = buffer.lockSamples();
    const VLAudioBuffer::SampleBuffer& samples = buffer.getSampleBuffer();
    const int channels = samples.channelCount;
    // Without allocated samples there are no frames to process, yet the loop below still runs, so
    // that every piece is reported.
    const int frames = samples.allocated ? samples.sampleCount : 0;
    std::vector<float> input(static_cast<std::size_t>(frames) * channels);
    samples.readInterleaved(0, frames, input.data());
    lock.unlock();

    soundtouch::SoundTouch processor;
    processor.setTempoChange(percent);
    processor.setSampleRate(static_cast<unsigned>(std::min(sampleRate, HighestProcessorRate)));
    processor.setChannels(static_cast<unsigned>(channels));
    processor.setSetting(SETTING_USE_QUICKSEEK, 1);
    // The ratio is output length over input length: at a change of +100 percent it is 0.5, and
    // 48000 frames become 24000.
    const double length = processor.getInputOutputSampleRatio() * frames;
    buffer.resize(static_cast<int>(std::min<double>(length, VLAudioBuffer::MaxFrames)));

    const int chunkFrames = frames / chunks;
    std::vector<float> output;
    for (int chunk = 0, written = 0; chunk < chunks; ++chunk) {
        const bool last = chunk == chunks - 1;
        int received = VLMemoryPlayer::changeTempo(input.data() + chunk * chunkFrames * channels, output, channels,
                                                   chunkFrames, processor, last);
        if (last) {
            // Silence takes the place of what is left of the old content.
            received = std::max(buffer.getSampleCount() - written, 0);
            // The resize pads or cuts the last piece to fit: with 24000 frames in the buffer and
            // 23000 written, it becomes 1000 frames, whether SoundTouch gave 800 or 1200.
            output.resize(static_cast<std::size_t>(received) * channels);
        }
        buffer.write(written, received, output.data());
        written += received;
        chunkDone(chunk);
    }
}

} // namespace

void VLMemoryPlayer::changeTempoAsync(double tempo, int chunks, std::function<void(int)> progress) {
    chunks = std::max(chunks, 1);
    const auto report = lifetime_.guard([progress = std::move(progress)](int chunk) {
        if (progress)
            progress(chunk);
    });
    const auto chunkDone = [report](int chunk) {
        VLCocosThread::invoke("change_tempo_buffer_processed", std::bind_front(report, chunk));
    };
    // NaN has to be caught here, as it would pass through the clamp and stay in `tempo_`.
    if (!loaded_ || std::isnan(tempo)) {
        for (int chunk = 0; chunk < chunks; ++chunk)
            chunkDone(chunk);
        return;
    }

    // The buffer already has the tempo `tempo_`, so the change is relative to that. From tempo 2,
    // a wish for 0.1 is raised to 0.2, which gives -90 percent.
    tempo = std::clamp(tempo, std::max(tempo_, 1.0) * MinTempo, std::min(tempo_, 1.0) * MaxTempo);
    const double percent = (tempo - tempo_) / tempo_ * 100;
    tempo_ = tempo;
    tempoTask_->setTask(1, [buffer = getAudioBuffer(), rate = getSourceSampleRate(), percent, chunks,
                            chunkDone](unsigned, unsigned) { stretch(*buffer, rate, percent, chunks, chunkDone); });
    tempoTask_->dispatch();
}

// SoundTouch holds frames back until it has enough for its windows, so a chunk may return fewer
// than it took in, or none. They come out with later chunks, which must follow in order through
// the same processor. The flush pushes out the remainder at the end.
int VLMemoryPlayer::changeTempo(const float* input, std::vector<float>& output, int channels, int frames,
                                soundtouch::SoundTouch& processor, bool isLastChunk) {
    processor.putSamples(input, static_cast<unsigned>(frames));
    if (isLastChunk)
        processor.flush();
    const unsigned ready = processor.numSamples();
    output.resize(std::size_t{ready} * channels);
    return ready > 0 ? static_cast<int>(processor.receiveSamples(output.data(), ready)) : 0;
}
