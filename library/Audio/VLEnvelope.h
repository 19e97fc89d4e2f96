#pragma once

#include <algorithm>

/// The fade that keeps every start and stop of a sample free of clicks: up to full level at 1/256 a frame, and
/// down from wherever it is in 256 frames.
class VLEnvelope {
public:
    static constexpr int FadeFrames = 256;

    /// A stretch over which the level is a straight line. Frame `i` has the level `before + (i + 1) * slope`.
    struct Ramp {
        int frames;
        float before;
        float slope;
    };

    void noteOn() {
        state_ = State::Attack;
        framesLeft_ = std::max(static_cast<int>((1 - level_) * FadeFrames), 1);
    }

    void noteOff() {
        if (state_ != State::Release)
            releaseAgain();
    }

    /// As `noteOff`, but a fade-out under way starts again from its level, to last its 256 frames anew.
    void releaseAgain() {
        if (state_ == State::Idle)
            return;
        state_ = State::Release;
        framesLeft_ = FadeFrames;
    }

    void reset() { *this = {}; }
    bool isIdle() const { return state_ == State::Idle; }
    bool isRising() const { return state_ == State::Attack; }
    bool isReleasing() const { return state_ == State::Release; }

    /// Moves on by at most `frames` frames.
    Ramp advance(int frames) {
        if (state_ == State::Idle || state_ == State::Sustain)
            return {frames, level_, 0};
        const bool rising = state_ == State::Attack;
        const float target = rising ? 1 : 0;
        const Ramp ramp{std::min(frames, framesLeft_), level_, (target - level_) / static_cast<float>(framesLeft_)};
        level_ += ramp.slope * static_cast<float>(ramp.frames);
        framesLeft_ -= ramp.frames;
        if (framesLeft_ == 0) {
            level_ = target;
            state_ = rising ? State::Sustain : State::Idle;
        }
        return ramp;
    }

private:
    enum class State { Idle, Attack, Sustain, Release };

    State state_ = State::Idle;
    float level_ = 0;
    int framesLeft_ = 0;
};
