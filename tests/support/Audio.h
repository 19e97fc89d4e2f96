#pragma once

#include <string>
#include <vector>

namespace test {

/// Sound that was rendered, read or made up, and what can be measured of it. Measures take the left channel
/// unless they say otherwise.
struct Clip {
    double sampleRate = 48000;
    std::vector<float> left;
    /// Empty in a mono clip.
    std::vector<float> right;

    static Clip tone(double hertz, double seconds, double sampleRate = 48000, int channels = 1, float level = 0.5f);
    /// One level throughout, in mono: what comes out of it is the envelope that was applied.
    static Clip constant(float level, int frames, double sampleRate = 48000);
    /// An empty clip when the file cannot be read.
    static Clip read(const std::string& path);
    /// The extension chooses WAV (as floats), AIFF, FLAC or Ogg Vorbis. Makes the folder, and returns `path`.
    std::string write(const std::string& path) const;

    int frames() const { return static_cast<int>(left.size()); }
    double seconds() const { return frames() / sampleRate; }
    /// From `start` on, as far as the clip goes.
    Clip slice(int start, int count = 1 << 30) const;
    Clip rightChannel() const { return {sampleRate, right}; }
    void append(const Clip& more);

    /// Over both channels.
    float peak() const;
    bool isSilent() const { return peak() < 1e-5f; }
    float rms() const;
    /// The first frame louder than `threshold`, or -1.
    int onset(float threshold = 1e-5f) const;
    /// One past the last such frame, or 0.
    int ending(float threshold = 1e-5f) const;
    /// The loudest frame on either side of a silence of at least `silence` frames, which a cut would leave at
    /// the level of the sound it cut.
    float loudestEdge(int silence = 64) const;
    /// Of a single tone, in hertz; 0 when there is none.
    double pitch() const;
    /// The amplitude of the component at `hertz`, which tells apart tones that sound together.
    float levelAt(double hertz) const;
};

/// The stepped sound device. Make it before the audio engine starts.
class Audio {
public:
    explicit Audio(int blockSize = 128, double sampleRate = 48000);

    int blockSize() const { return blockSize_; }
    double sampleRate() const { return sampleRate_; }

    /// What the speakers play next. The device moves in whole blocks, so `frames` is rounded up to them.
    Clip render(int frames);
    Clip renderSeconds(double seconds);
    /// For stepping along with frames: renders the blocks that fall due in `seconds`, and keeps them for `take`.
    void advance(double seconds);
    /// What `advance` has rendered since the last call, up to its last minute or two.
    Clip take();

    /// Queues the left channel of `clip` for the microphone.
    void feedInput(const Clip& clip);

private:
    int blockSize_;
    double sampleRate_;
    double framesDue_ = 0;
    Clip kept_;
};

} // namespace test
