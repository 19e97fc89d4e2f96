#pragma once

#include "Controllers/Lessons/VLLessonInteractiveRuntime.h"

/// A press that waits to be matched into a group.
struct VLPadInput {
    int padIndex = 0;
    /// In seconds.
    float remaining = 0;
};

/// Mode play of a normal lesson: it waits for the user at every step, and pads that belong together must be pressed
/// together.
class VLLessonPlayRuntime : public VLLessonInteractiveRuntime {
public:
    explicit VLLessonPlayRuntime(VLLessonController& controller);

    float update(float frameTime) override;
    void restart() override;

protected:
    void onPressedWayTooEarly(int step) override;
    void onPadPressed(VLPadComponent* cell, int padIndex) override;
    void onStepPressed(const VLLessonStepPressInfo& press, VLLessonInteraction& interaction) override;

private:
    bool checkAllStepsPressed(const VLLessonStepGroup& group) const;
    void removeInputsOfStep(int step);
    /// Deals with a press whose partners have not come. False when it is to be looked at again in the next frame.
    bool expire(const VLPadInput& input, std::set<int>& handledGroups);

    std::vector<VLPadInput> inputs_;
};
