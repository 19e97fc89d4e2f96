/*
 * Moves blocks from the audio thread into an encoded file. `open` builds the chain of stream,
 * encoder and FIFO and publishes it in `file_`; `write` fades in the first frames and queues the
 * blocks; the background thread encodes them; `close` takes the chain away and finishes it.
 * `fileLock_` guards the handover between the engine and audio threads. `error_` carries a failed
 * write from the stream back to `close` and `getError`.
 */
#include "Audio/VLRecordingWriter.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "Audio/VLAudioWriter.h"
#include "Audio/VLEnvelope.h"
#include "Audio/VLFlacFile.h"
#include "Audio/VLWatchedStream.h"
#include "Misc/VLDebug.h"
#include "Misc/VLFile.h"
#include "audio/Device.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <array>
#include <cerrno>
#include <thread>

namespace {

constexpr int StreamBufferBytes = 32768;
// How far the encoder may fall behind: about 0.68 seconds at 48000 Hz.
constexpr int FifoFrames = 32768;
constexpr int BitsPerSample = 16;
// How long `close` waits for the thread before it is killed.
constexpr int StopTimeoutMs = 1000;

} // namespace

struct VLRecordingWriter::File {
    std::string path;
    VLAudioFormat::FORMAT format;
    std::unique_ptr<juce::FileOutputStream> stream;
    /// Rises over the first frames, so that a file begun while something sounds does not start with a step.
    VLEnvelope fadeIn;
    /// Last, so that it ends first: it writes to the stream until then.
    std::unique_ptr<juce::AudioFormatWriter::ThreadedWriter> writer;
};

VLRecordingWriter::VLRecordingWriter(const char* threadName)
    : thread_(std::make_unique<juce::TimeSliceThread>(threadName)) {}

VLRecordingWriter::~VLRecordingWriter() {
    close();
}

bool VLRecordingWriter::open(const std::string& path, VLAudioFormat::FORMAT format, double sampleRate, int channels) {
    close();
    // Cleared only after `close`, which needs the old value to decide whether the previous file is
    // kept.
    error_ = 0;
    // What the system said, or a cause of our own where it said nothing.
    const auto fail = [this](int cause) {
        error_ = cause != 0 ? cause : EIO;
        VLDebug::warn(VL_TAG, "The recording cannot start: " + getError().message(), true);
        return false;
    };
    const juce::File target = VLJuceHelper::fileToWrite(path);
    if (target == juce::File())
        return fail(EISDIR);
    // Reset so that a failure does not report what an earlier, unrelated call left in `errno`.
    errno = 0;
    // A JUCE file stream appends to an existing file, so the old one has to go first.
    if (!target.deleteFile())
        return fail(errno);
    VLDebug::verb(VL_TAG, "Deleted old file", true);

    errno = 0;
    auto file = std::make_unique<File>(File{path, format, target.createOutputStream(StreamBufferBytes), {}, nullptr});
    if (!file->stream)
        return fail(errno);
    VLDebug::verb(VL_TAG, "Created fileStream", true);

    std::unique_ptr<juce::OutputStream> watched = std::make_unique<VLWatchedStream>(*file->stream, error_);
    auto writer = VLAudioWriter::getWriter(watched, format, sampleRate, channels, BitsPerSample);
    if (!writer) {
        // The watching stream refers to the file's stream and so goes before it, and the file is
        // closed before it is deleted.
        watched.reset();
        file.reset();
        target.deleteFile();
        return fail(error_ != 0 ? error_.load() : EINVAL);
    }
    VLDebug::verb(VL_TAG, "Created writer", true);

    thread_->startThread();
    // The threaded writer takes ownership of the encoder, hence the release.
    file->writer = std::make_unique<juce::AudioFormatWriter::ThreadedWriter>(writer.release(), *thread_, FifoFrames);
    VLDebug::verb(VL_TAG, "Created threadedWriter", true);
    file->fadeIn.noteOn();

    // Published last, so the audio thread finds either no file or a complete one.
    const std::lock_guard lock(fileLock_);
    file_ = std::move(file);
    return true;
}

void VLRecordingWriter::close() {
    // Taken away first, so that the audio thread neither sees a dead writer nor waits for its last writes.
    std::unique_lock lock(fileLock_);
    auto file = std::move(file_);
    lock.unlock();
    // Path and format are needed after the reset, which destroys their owner.
    const std::string path = file ? file->path : std::string();
    const bool flac = file && file->format == VLAudioFormat::FLAC;
    // Ending the threaded writer writes out the queue and completes the file. That can still fail,
    // so `error_` is examined only afterwards.
    file.reset();
    if (!thread_->stopThread(StopTimeoutMs))
        VLDebug::warn(VL_TAG, "_backgroundThread was forcefully killed!", true);
    // The path is empty when no file was open, so a repeated call removes nothing.
    if (path.empty() || error_ == 0)
        return;
    VLDebug::warn(VL_TAG, "The recording could not be written: " + getError().message(), true);
    if (!(flac && VLFlacFile::keepWhatDecodes(path)))
        VLFile::remove(path);
}

void VLRecordingWriter::write(const float* const* channels, int channelCount, int frames) {
    const std::lock_guard lock(fileLock_);
    if (!file_ || channelCount < 1)
        return;
    // The device may have been opened again, with fewer channels, since the file was.
    const float* const stereo[] = {channels[0], channels[channelCount > 1 ? 1 : 0]};
    int written = 0;
    while (file_->fadeIn.isRising() && written < frames) {
        // At most `FadeFrames` at a time, the size of the local arrays. The gain grows per frame:
        // from 0.5 with a slope of 0.25, the first two frames get 0.75 and 1.
        const VLEnvelope::Ramp ramp = file_->fadeIn.advance(std::min(frames - written, VLEnvelope::FadeFrames));
        std::array<std::array<float, VLEnvelope::FadeFrames>, 2> faded;
        for (std::size_t channel = 0; channel < faded.size(); ++channel) {
            for (int frame = 0; frame < ramp.frames; ++frame)
                faded[channel][frame] =
                    stereo[channel][written + frame] * (ramp.before + static_cast<float>(frame + 1) * ramp.slope);
        }
        const float* const part[] = {faded[0].data(), faded[1].data()};
        writeWhole(part, ramp.frames);
        written += ramp.frames;
    }
    if (written < frames) {
        const float* const rest[] = {stereo[0] + written, stereo[1] + written};
        writeWhole(rest, frames - written);
    }
}

// On a real-time thread there is one attempt, and a full FIFO drops the block. Elsewhere it yields
// until the encoder has made room, so nothing is lost; an error ends the wait. The caller's lock
// keeps `file_` in place meanwhile.
void VLRecordingWriter::writeWhole(const float* const* stereo, int frames) {
    while (!file_->writer->write(stereo, frames) && !audio::isRealTime() && error_ == 0)
        std::this_thread::yield();
}
