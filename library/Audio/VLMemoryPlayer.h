#pragma once

#include "Audio/VLAudioBuffer.h"
#include "Audio/VLPlayer.h"
#include "Audio/VLWaveformRange.h"

#include <string>

namespace soundtouch {
class SoundTouch;
}
class VLCPUAsyncTask;

/// Plays a file that it decodes into memory, whole or a range of it, and can change its tempo.
class VLMemoryPlayer : public VLPlayer {
public:
    static constexpr double MinTempo = 0.1;
    static constexpr double MaxTempo = 10;

    /// `loaded` runs once, later, with the result of the load, unless the player is destroyed first.
    static std::unique_ptr<VLMemoryPlayer> createUnique(const std::string& path, std::function<void(bool)> loaded);
    static std::shared_ptr<VLMemoryPlayer> createShared(const std::string& path, std::function<void(bool)> loaded);

    VLMemoryPlayer(std::string path, std::function<void(bool)> loaded);
    /// Waits for a running tempo change.
    ~VLMemoryPlayer() override;

    /// Null only while there is no back-end.
    std::shared_ptr<VLAudioBuffer> getAudioBuffer() const;

    /// Plays from the range's start; at its end it stops or, when looping, starts over.
    /// Does nothing before the file has loaded.
    void playRange(VLWaveformRange* range);
    /// Takes the end of playback from the range again, after the range has changed.
    void setCurrentEndPositionInSamples();
    /// Seconds.
    double getRangeDuration(const VLWaveformRange* range) const;
    void clearRangeIfNeeded();

    /// Stretches the sound to `tempo` times the file's, keeping the pitch, on a worker thread and in `chunks`
    /// pieces. `progress` gets each piece's index once it can be played (also when the file did not load), unless
    /// the player is gone by then. The tempo, and its ratio to the one before, are held within the bounds above.
    void changeTempoAsync(double tempo, int chunks, std::function<void(int)> progress);
    /// Passes one chunk of interleaved frames through `processor`, and returns how many frames it gave back.
    /// `output` is resized to hold them.
    static int changeTempo(const float* input, std::vector<float>& output, int channels, int frames,
                           soundtouch::SoundTouch& processor, bool isLastChunk);

    /// After a range it goes back to the range's start.
    void stop() override;
    void update(float dt) override;
    void createImplementation() override;
    void destroyImplementation() override;

private:
    void load(std::function<void(bool)> loaded);

    int endPosition_ = -1;
    std::string filePath_;
    engine::RefPtr<VLWaveformRange> range_;
    std::unique_ptr<VLCPUAsyncTask> tempoTask_;
    double tempo_ = 1;
    bool loaded_ = false;
};
