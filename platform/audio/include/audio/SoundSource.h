#pragma once

namespace audio {

struct SampleInfo {
    static constexpr int LoopForever = -1;

    /// 1 or 2.
    int channels = 0;
    int sampleRate = 0;
    int loopStart = 0;
    int loopEnd = 0;
    /// Passes after the first.
    int loopCount = 0;

    /// Whether another pass follows after `repeatsDone` repeats.
    bool repeatsAfter(int repeatsDone) const { return loopCount < 0 || repeatsDone < loopCount; }
};

/// Where a `Sound` gets its frames. A "block" is one frame of interleaved floats.
/// Once it belongs to a sound the render thread calls it, except where said.
class SoundSource {
public:
    virtual ~SoundSource() = default;

    /// Returns how many frames it wrote; the mixer plays silence for the rest.
    virtual int read(float* frames, int count) = 0;
    /// Any thread.
    virtual int getNumBlocks() const = 0;
    virtual void setBlockPos(int frame) = 0;
    virtual int getBlockPos() const = 0;
    /// Back to how it was before it was first played. The loop count stays.
    virtual void reset() = 0;

    /// Once the source is ready, any thread may read the channels and the rate.
    virtual const SampleInfo& getSampleInfo() const = 0;
    /// Any thread.
    virtual bool isReady() const = 0;
    /// Any thread.
    virtual bool isFailed() const = 0;
    /// The mixer stops a sound whose source is done.
    virtual bool isDone() const = 0;

    virtual void setLoopCount(int count) = 0;
};

} // namespace audio
