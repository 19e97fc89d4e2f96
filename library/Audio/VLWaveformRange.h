#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"

/// A stretch of a sound, in samples, and the colour that a waveform gives it.
class VLWaveformRange : public engine::Ref {
public:
    /// Empty and autoreleased.
    static VLWaveformRange* create() { return engine::create<VLWaveformRange>(); }

    void setup(int start, int end) {
        start_ = start;
        end_ = end;
    }
    int getStartInSamples() const { return start_; }
    int getEndInSamples() const { return end_; }

    void setColor(const engine::Color4F& color) { color_ = color; }
    const engine::Color4F& getColor() const { return color_; }

    /// Both ends count. A range that ends before its start wraps around the end of the sound.
    bool containsIndex(int index) const {
        return end_ >= start_ ? index >= start_ && index <= end_ : index >= start_ || index <= end_;
    }

private:
    int start_ = 0;
    int end_ = 0;
    engine::Color4F color_{0, 0, 0, 0};
};
