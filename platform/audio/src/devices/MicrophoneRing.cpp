/*
 * Holds mono samples in a ring of fixed size, where `from_` marks the oldest and `count_` how many
 * wait.
 */
#include "devices/MicrophoneRing.h"

namespace audio {

MicrophoneRing::MicrophoneRing(std::size_t blockFrames) : samples_(blockFrames * Blocks) {}

void MicrophoneRing::keep(float sample) {
    // When full, this slot is the oldest: with 2048 slots and `from_` at 5, sample 5 is
    // overwritten and `from_` moves to 6.
    samples_[(from_ + count_) % samples_.size()] = sample;
    if (count_ < samples_.size())
        ++count_;
    else
        from_ = (from_ + 1) % samples_.size();
}

void MicrophoneRing::hear(std::span<const float> samples) {
    for (const float sample : samples)
        keep(sample);
}

void MicrophoneRing::hearSilence(std::size_t frames) {
    for (std::size_t frame = 0; frame < frames; ++frame)
        keep(0);
}

void MicrophoneRing::take(std::span<float> block) {
    for (float& sample : block) {
        if (count_ == 0) {
            sample = 0;
            continue;
        }
        sample = samples_[from_];
        from_ = (from_ + 1) % samples_.size();
        --count_;
    }
}

} // namespace audio
