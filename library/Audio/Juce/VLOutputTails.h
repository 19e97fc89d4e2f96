#pragma once

#include "Audio/VLEnvelope.h"

#include <array>
#include <atomic>

/// What players and synthesizers still sound as they are let go of, played out after them, so that taking a source
/// out of the mix cuts nothing short. A few at a time; more are dropped.
class VLOutputTails {
public:
    /// Long enough for a fade of a sound at a quarter of the device's rate.
    static constexpr int Frames = 4 * VLEnvelope::FadeFrames;

    struct Tail {
        std::array<float, Frames> left{};
        std::array<float, Frames> right{};
    };

    /// Engine thread. A silent tail to render into and then hand to `play`, or null when all are in use.
    Tail* take() {
        for (Slot& slot : slots_) {
            State expected = State::Free;
            if (slot.state.compare_exchange_strong(expected, State::Filling)) {
                slot.tail = {};
                slot.played = 0;
                return &slot.tail;
            }
        }
        return nullptr;
    }

    /// Engine thread. Mixes `tail` into the blocks that follow.
    void play(Tail* tail) {
        for (Slot& slot : slots_) {
            if (&slot.tail == tail)
                slot.state = State::Playing;
        }
    }

    /// Audio thread, on each mixed block.
    void mix(float* const* outputs, int channelCount, int frames) {
        if (channelCount < 1 || !outputs[0] || (channelCount > 1 && !outputs[1]))
            return;
        for (Slot& slot : slots_) {
            if (slot.state != State::Playing)
                continue;
            const int count = std::min(frames, Frames - slot.played);
            for (int frame = 0; frame < count; ++frame) {
                const float left = slot.tail.left[slot.played + frame];
                const float right = slot.tail.right[slot.played + frame];
                if (channelCount > 1) {
                    outputs[0][frame] += left;
                    outputs[1][frame] += right;
                } else {
                    outputs[0][frame] += (left + right) * 0.5f;
                }
            }
            slot.played += count;
            if (slot.played == Frames)
                slot.state = State::Free;
        }
    }

private:
    enum class State { Free, Filling, Playing };

    struct Slot {
        Tail tail;
        /// The audio thread's while playing.
        int played = 0;
        std::atomic<State> state = State::Free;
    };

    std::array<Slot, 4> slots_;
};
