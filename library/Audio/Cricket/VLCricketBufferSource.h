#pragma once

#include "Audio/VLEnvelope.h"
#include "audio/SoundSource.h"

#include <memory>

class VLAudioBuffer;

/// Feeds a loaded buffer to the mixer, in place and through an envelope. A loop always covers the whole buffer.
class VLCricketBufferSource final : public audio::SoundSource {
public:
    VLCricketBufferSource() = default;
    explicit VLCricketBufferSource(std::shared_ptr<VLAudioBuffer> buffer);
    ~VLCricketBufferSource() override;

    /// Before the source is played. It also sets the loop count to 0.
    void setAudioBuffer(std::shared_ptr<VLAudioBuffer> buffer);

    int read(float* frames, int count) override;
    int getNumBlocks() const override;
    void setBlockPos(int frame) override { position_ = std::max(frame, 0); }
    int getBlockPos() const override { return position_; }
    void reset() override;
    const audio::SampleInfo& getSampleInfo() const override { return info_; }
    bool isInited() const { return true; }
    bool isReady() const override;
    bool isFailed() const override { return false; }
    bool isDone() const override;

    void setLoop(int start, int end);
    void getLoop(int& start, int& end) const;
    void setLoopCount(int count) override { info_.loopCount = count; }
    int getLoopCount() const { return info_.loopCount; }
    int getCurrentLoop() const { return currentLoop_; }
    /// The source plays on to the end of this pass.
    void releaseLoop() { loopReleased_ = true; }
    bool isLoopReleased() const { return loopReleased_; }
    bool isLooping() const { return !loopReleased_ && info_.repeatsAfter(currentLoop_); }

    /// Begin the fade-in and the fade-out. A second fade-out replaces the first, from the level that one has reached.
    void prepareToPlay() { envelope_.noteOn(); }
    void prepareToStop() { envelope_.releaseAgain(); }
    void applyEnvelopeToBuffer(float* frames, int channels, int count);

private:
    std::shared_ptr<VLAudioBuffer> buffer_;
    audio::SampleInfo info_;
    VLEnvelope envelope_;
    bool loopReleased_ = false;
    int position_ = 0;
    int currentLoop_ = 0;
};
