/*
 * Drives a transition by setting its pose from the timeline, with optional poses on entering and
 * leaving.
 */
#include "Timeline/VLAnimationPlayable.h"

#include "ui/Transition.h"

#include <cmath>

VLAnimationPlayable::VLAnimationPlayable(ui::Transition* transition, float startFraction, float endFraction,
                                         bool applyAtBegin, bool applyAtEnd)
    : transition_(transition),
      startFraction_(startFraction),
      endFraction_(endFraction),
      applyAtBegin_(applyAtBegin),
      applyAtEnd_(applyAtEnd) {}

void VLAnimationPlayable::begin(VLFrameTimes times) {
    // Played backwards, the sequence is entered at its end, so the end pose comes first.
    if (applyAtBegin_)
        pose(times.isForward() ? startFraction_ : endFraction_);
}

void VLAnimationPlayable::end(VLFrameTimes times) {
    if (applyAtEnd_)
        pose(times.isForward() ? endFraction_ : startFraction_);
}

void VLAnimationPlayable::pose(float fraction) {
    // Turns a fraction into transition time: 0.25 of a duration of 2 is 0.5.
    transition_->pose(fraction * transition_->getDuration());
}

// With both flags off, begin and end leave the transition alone and the fractions 0 and 1 go
// unused.
VLLoopAnimationPlayable::VLLoopAnimationPlayable(float period, ui::Transition* transition)
    : VLAnimationPlayable(transition, 0, 1, false, false), period_(period) {}

void VLLoopAnimationPlayable::evaluate(VLFrameTimes times) {
    pose(std::fmod(times.time, period_));
}
