#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

namespace juce {
class AudioFormatReader;
}

/// One sound file, decoded into floats. Of a file with more channels it keeps the first two.
/// Engine thread only, except where said.
class VLAudioBuffer : public std::enable_shared_from_this<VLAudioBuffer> {
public:
    enum class ChannelLayout { Interleaved = 0, Planar = 1 };

    static constexpr int MaxChannels = 2;
    /// An hour and a half at 48 kHz.
    static constexpr int MaxFrames = 1 << 28;

    struct SampleBuffer {
        /// Frames a channel.
        int sampleCount = 0;
        int channelCount = 0;
        /// Frames a channel that the blocks have room for.
        int capacity = 0;
        ChannelLayout layout = ChannelLayout::Planar;
        /// Planar: one block a channel. Interleaved: all in the first.
        std::array<std::vector<float>, MaxChannels> blocks;
        bool allocated = false;
        /// What the samples count against, held as long as they are.
        std::shared_ptr<const void> share;

        /// Makes room for `frames` frames, keeping the content; new room is silent.
        void reserve(int frames);
        void setChannelLayout(ChannelLayout newLayout);

        float getSample(int channel, int frame) const;
        /// Copies `count` frames from frame `start` on to `frames`, channels side by side.
        void readInterleaved(int start, int count, float* frames) const;
        void writeInterleaved(int start, int count, const float* frames);
    };

    /// Called on the loading thread with the samples, of the channels that are kept, that a file would take, before
    /// it is decoded. A null share refuses the file; otherwise the samples hold the share.
    using Admission = std::function<std::shared_ptr<const void>(std::int64_t samples)>;

    /// A buffer that is not loaded yet. Without an admission every file that fits `MaxFrames` is let in.
    static std::shared_ptr<VLAudioBuffer> create(const std::string& path, ChannelLayout layout,
                                                 Admission admission = {});
    ~VLAudioBuffer();

    /// Decodes on a thread of its own. `completion` may be empty; it runs on the engine thread, unless the
    /// buffer is gone by then. A missing, truncated, empty or absurd file fails and leaves the buffer as it was.
    void loadAsync(std::function<void(bool)> completion);
    bool loadSync();
    /// Frees the samples; the counts and the layout stay.
    void unload();

    /// Any thread.
    bool isLoaded() const { return loaded_; }
    bool isLoading() const { return loading_; }
    /// Any thread. Frames a channel; a tempo change alters it.
    int getSampleCount() const { return sampleCount_; }
    int getChannelCount() const;
    /// 0 until a load has succeeded.
    double getSampleRate() const;
    /// The length of the file; 0 until a load has succeeded.
    double getLenghtInSeconds() const;
    const std::string& getFilePath() const { return filePath_; }

    /// Hold `lockSamples` around its use wherever a tempo change may be running.
    SampleBuffer& getSampleBuffer() { return *samples_; }
    /// Any thread. Keeps writers out; they never hold readers up for longer than a short copy.
    std::shared_lock<std::shared_mutex> lockSamples() const { return std::shared_lock(samplesLock_); }

    /// Any thread, also while the buffer plays. Frames that are added are silent.
    void resize(int frames);
    /// Any thread, also while the buffer plays. What lies beyond the sample count is dropped.
    void write(int start, int count, const float* interleaved);
    /// Any thread, also while the buffer plays. The last `frames` frames fall in a straight line to silence, the very
    /// last being silent.
    void fadeOut(int frames);

private:
    VLAudioBuffer(std::string path, ChannelLayout layout, Admission admission);

    bool finishLoad(std::unique_ptr<SampleBuffer> samples, std::unique_ptr<juce::AudioFormatReader> reader);
    void replaceSamples(std::unique_ptr<SampleBuffer> samples);

    std::atomic<bool> loading_ = false;
    std::atomic<bool> loaded_ = false;
    std::atomic<int> sampleCount_ = 0;
    mutable std::shared_mutex samplesLock_;
    std::unique_ptr<SampleBuffer> samples_;
    std::string filePath_;
    Admission admission_;
    std::unique_ptr<juce::AudioFormatReader> reader_;
};
