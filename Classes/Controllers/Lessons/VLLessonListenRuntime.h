#pragma once

#include "Controllers/Lessons/VLHandsData.h"
#include "Controllers/Lessons/VLLessonRuntime.h"

/// Mode listen: after a count-in the pads play the lesson by themselves, under fingers that show how. It flows into
/// mode play when the music ends.
class VLLessonListenRuntime : public VLLessonRuntime {
public:
    explicit VLLessonListenRuntime(VLLessonController& controller);

    float update(float frameTime) override;
    void restart() override;
    void complete() override;
    void exit() override;
    void dispose() override;

    /// Only the first play of a lesson that has not been passed yet has the count-in.
    bool isFirstPlay() const { return firstPlay_; }
    void setFirstPlay(bool firstPlay) { firstPlay_ = firstPlay; }
    /// While the user drags the slider, the presses that go by are silent.
    void setScrolling(bool scrolling) { scrolling_ = scrolling; }

private:
    struct VLStepAnimationParameters {
        int stepIndex;
        VLFinger finger;
        /// From a pad's corner to the point that fingers aim at.
        engine::Vec2 padOffset;
        /// When the demonstration is over.
        float endTime;
    };

    void addPress(int step);
    void addPreTapIndication(float introStart, int step);
    void animateStep(int step);
    void addCountIn(float introStart);
    void addZoom(float endTime);
    void savePlots() const;
    void showFingers(bool visible);

    engine::Vec2 findPadOffset() const;
    void animateHand(int step, engine::Vec2 padOffset, float endTime);
    void animateFinger(const VLStepAnimationParameters& parameters);
    void addHands();
    void addFingerAnimation(VLSequence& sequence, VLFinger finger);
    ui::Component* createFingerFor(VLFinger finger) const;

    VLHandsData handsData_;
    bool firstPlay_ = true;
    bool scrolling_ = false;
};
