#pragma once

#include "Audio/VLAudioFormat.h"

#include <memory>
#include <mutex>
#include <string>

namespace juce {
class TimeSliceThread;
}

/// Takes a recorder's blocks from the audio thread, through a FIFO, to a thread that encodes them into a 16-bit file.
/// Engine thread only, except `write`.
class VLRecordingWriter {
public:
    explicit VLRecordingWriter(const char* threadName);
    ~VLRecordingWriter();

    /// Completes the open file, then replaces the one at `path`. On failure no new file is left behind.
    bool open(const std::string& path, VLAudioFormat::FORMAT format, double sampleRate, int channels);
    /// Writes out what is still queued, completes the file and ends the thread.
    void close();
    bool isOpen() const { return file_ != nullptr; }

    /// Audio thread. A block is written whole, or not at all when the FIFO is full.
    void write(const float* const* channels, int channelCount, int frames);

private:
    struct File;

    const std::unique_ptr<juce::TimeSliceThread> thread_;
    std::mutex fileLock_;
    std::unique_ptr<File> file_;
};
