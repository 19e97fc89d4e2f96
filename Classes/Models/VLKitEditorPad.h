#pragma once

#include "Models/VLPad.h"

class VLWaveformRange;

/// A pad under edit, with what the kit editor renders into its sound.
class VLKitEditorPad : public VLPad {
public:
    /// Takes over everything a plain pad has; range, volume and pitch stay. Always true.
    bool init(const VLPad* pad);

    /// The selected part of the sound, or null.
    VLWaveformRange* getRange() const;
    void setRange(VLWaveformRange* range);

    /// The gain.
    float volume = 1.0f;
    /// The playback-rate factor: 2 to the power of semitones / 12.
    float pitch = 1.0f;

private:
    engine::RefPtr<VLWaveformRange> range_;
};
