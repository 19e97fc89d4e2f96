#pragma once

#include "Audio/VLAudioFormat.h"
#include "engine/Ref.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace juce {
class AudioFormatWriter;
class AudioSource;
} // namespace juce
class VLWaveformRange;

/// Renders a sound file, or a range of it, through a change of pitch and volume into another file.
class VLAudioTransform : public engine::Ref {
public:
    /// Autoreleased. The two paths may be the same.
    static VLAudioTransform* create(const std::string& inputPath, const std::string& outputPath);
    ~VLAudioTransform() override;

    /// Also sets pitch and volume back to 1.
    virtual bool init(const std::string& inputPath, const std::string& outputPath);
    /// The resampling ratio: 2 is an octave up.
    virtual float getPitch() const { return pitch_; }
    virtual void setPitch(float pitch) { pitch_ = pitch; }
    virtual float getVolume() const { return volume_; }
    virtual void setVolume(float volume) { volume_ = volume; }
    /// The first `frames` frames rise in a straight line from silence, frame i at (i + 1) / `frames`. 0, as at
    /// first, keeps the start as it is.
    int getFadeIn() const { return fadeIn_; }
    void setFadeIn(int frames) { fadeIn_ = std::max(frames, 0); }
    /// The last `frames` frames fall in a straight line to silence, the very last being silent. 0, as at first, keeps
    /// the end as it is.
    int getFadeOut() const { return fadeOut_; }
    void setFadeOut(int frames) { fadeOut_ = std::max(frames, 0); }

    /// Writes as many frames as `range` has (null: the whole file), read from its start; a file that would not
    /// change is copied. False when nothing was written, and the output file is then as it was.
    /// Any thread; it blocks until it is done.
    bool apply(const VLWaveformRange* range, VLAudioFormat::FORMAT format) const;

private:
    /// Pulls `frames` frames from `source` into `writer`, fading their start and their end.
    bool writeFrom(juce::AudioSource& source, juce::AudioFormatWriter& writer, std::int64_t frames) const;

    std::string inputPath_;
    std::string outputPath_;
    float pitch_ = 1;
    float volume_ = 1;
    int fadeIn_ = 0;
    int fadeOut_ = 0;
};
