#pragma once

#include "Models/Lessons/VLLesson.h"

class VLPadsKit;

/// The lessons that teach one kit's song. Held by shared ownership.
class KRVKitLesson {
public:
    /// `kit` is not owned: the catalogue keeps it alive.
    KRVKitLesson(VLPadsKit* kit, float bpm, std::vector<VLLesson> lessons);

    const std::vector<VLLesson>& getLessons() const { return lessons_; }
    /// `index` must be valid.
    const VLLesson& getLesson(unsigned index) const { return lessons_[index]; }
    bool isLastLesson(unsigned index) const { return index + 1 == lessons_.size(); }

    VLPadsKit* getKit() const { return kit_; }
    float getBpm() const { return bpm_; }
    /// In seconds.
    float getBeatDuration() const { return 1 / (bpm_ / 60); }

    /// Whether the lesson exists and can be played: it has a tempo, a length and a press, and the kit has every pad
    /// that it presses. The kit's pads must have been loaded.
    bool canRun(unsigned index) const;

private:
    std::vector<VLLesson> lessons_;
    float bpm_;
    VLPadsKit* kit_;
};
