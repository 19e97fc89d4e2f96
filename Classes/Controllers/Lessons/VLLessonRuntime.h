#pragma once

#include "Controllers/Lessons/VLLessonPlan.h"

class VLLessonController;
class VLLessonPadSkinComponent;
class VLLessonStepComponent;
class VLPadComponent;

/// One mode of the lesson that its controller had open when the runtime was made. The controller owns it, restarts it
/// whenever its mode starts, and updates it every frame. Engine thread only.
class VLLessonRuntime {
public:
    explicit VLLessonRuntime(VLLessonController& controller);
    VLLessonRuntime(const VLLessonRuntime&) = delete;
    VLLessonRuntime& operator=(const VLLessonRuntime&) = delete;
    virtual ~VLLessonRuntime() = default;

    /// Returns how far the mode has come, 0 to 1.
    virtual float update(float frameTime) = 0;
    virtual void restart();
    /// The music has ended; comes after `exit`.
    virtual void complete() {}
    virtual void padPressed(VLPadComponent*, int /*padIndex*/) {}
    /// The mode is left. May come without a restart before it.
    virtual void exit();
    /// Takes whatever the runtime has added off the screen; it is not run again.
    virtual void dispose() {}

    /// The runtime's own clock, in seconds.
    float getMusicTime() const { return musicTime_; }
    void setMusicTime(float time) { musicTime_ = time; }

protected:
    /// A ring is full this long before its step.
    static constexpr float TapLead = 0.2f;

    /// Such as "press-4@11": the step's index and its pad's number.
    std::string getStepMarkerName(const std::string& name, int step) const;
    /// Adds a marker that fires in both directions to the runtime's timeline.
    void addMarker(std::string name, float time, std::function<void()> action);

    /// Throws when the step's pad has no ring.
    VLLessonStepComponent* getRingOf(int step) const;
    VLLessonPadSkinComponent* getSkinOf(int step) const;
    VLPadComponent* getPadOf(int step) const;
    /// Whether the slider marks listening as done.
    void showListened(bool listened) const;

    VLLessonController& controller_;
    const std::shared_ptr<VLLessonPlan> plan_;
    VLTimeline timeline_;
    float musicTime_ = 0;
};
