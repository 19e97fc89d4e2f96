/*
 * Hands a ring's lesson animation and a `from` to `to` range to the animation playable; `ring`
 * must not be null.
 */
#pragma once

#include "Components/Lessons/VLLessonStepComponent.h"
#include "Timeline/VLAnimationPlayable.h"

/// Drives a ring's lesson animation.
class VLLessonStepProgressPlayable : public VLAnimationPlayable {
public:
    VLLessonStepProgressPlayable(VLLessonStepComponent* ring, float from, float to)
        : VLAnimationPlayable(ring->getLessonAnimation(), from, to) {}
};
