#pragma once

#include "Timeline/VLPlayable.h"
#include "engine/Ref.h"

namespace ui {
class Transition;
}

/// Holds a transition at the pose that matches the sequence's progress.
class VLAnimationPlayable : public VLPlayable {
public:
    /// The fractions are of the transition's duration. They are the poses taken on entering and leaving the sequence,
    /// where the two flags ask for that, and swap places unless the time moves forward.
    explicit VLAnimationPlayable(ui::Transition* transition, float startFraction = 0, float endFraction = 1,
                                 bool applyAtBegin = true, bool applyAtEnd = true);

    void begin(VLFrameTimes times) override;
    void end(VLFrameTimes times) override;
    void evaluate(VLFrameTimes times) override { pose(times.progress); }

protected:
    void pose(float fraction);

private:
    engine::RefPtr<ui::Transition> transition_;
    float startFraction_;
    float endFraction_;
    bool applyAtBegin_;
    bool applyAtEnd_;
};

/// Starts a transition over every `period` seconds of the timeline.
class VLLoopAnimationPlayable : public VLAnimationPlayable {
public:
    VLLoopAnimationPlayable(float period, ui::Transition* transition);

    void evaluate(VLFrameTimes times) override;

private:
    float period_;
};
