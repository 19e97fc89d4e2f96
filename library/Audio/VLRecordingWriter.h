#pragma once

#include "Audio/VLAudioFormat.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>

namespace juce {
class TimeSliceThread;
}

/// Takes a recorder's blocks from the audio thread, through a FIFO, to a thread that encodes them into a 16-bit file.
/// Engine thread only, except `write` and `getError`.
class VLRecordingWriter {
public:
    explicit VLRecordingWriter(const char* threadName);
    ~VLRecordingWriter();

    /// Completes the open file, then replaces the one at `path`. On failure no new file is left behind, and `getError`
    /// says why.
    bool open(const std::string& path, VLAudioFormat::FORMAT format, double sampleRate, int channels);
    /// Writes out what is still queued, completes the file and ends the thread. After a failed write the file keeps
    /// the part of it that decodes, and says how long that is; when no part does, or it is not FLAC, it is removed.
    void close();
    bool isOpen() const { return file_ != nullptr; }

    /// Why the file stopped growing (a write failed), or why it could not be opened. Empty while all is well, and from
    /// the next `open` on. Nothing that comes after a failure is written.
    std::error_code getError() const { return {error_, std::generic_category()}; }

    /// Audio thread. A block is written whole, or not at all when the FIFO is full. A file's first
    /// `VLEnvelope::FadeFrames` frames rise from silence, as the output does when it resumes.
    void write(const float* const* channels, int channelCount, int frames);

private:
    struct File;

    /// Audio thread, under the file's lock: two channels to the open file.
    void writeWhole(const float* const* stereo, int frames);

    const std::unique_ptr<juce::TimeSliceThread> thread_;
    std::mutex fileLock_;
    std::unique_ptr<File> file_;
    std::atomic<int> error_ = 0;
};
