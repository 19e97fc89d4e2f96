#pragma once

#include <string>
#include <utility>

/// Which of a frame's two clocks a playable reads.
enum class VLFrameTimeType { Progress, Time };

/// What a playable is told in one pass of its timeline.
struct VLFrameTimes {
    float time = 0;     ///< The timeline's time, in seconds.
    float progress = 0; ///< 0 at the start of the sequence and 1 at its end; not clamped.
    float delta = 0;    ///< How far the time moved in this pass; negative when it went back.

    float get(VLFrameTimeType type) const { return type == VLFrameTimeType::Time ? time : progress; }
    bool isForward() const { return delta > 0; }
    bool isBackward() const { return delta < 0; }
};

/// Something that a sequence drives. Held by shared ownership, so one may sit in several sequences.
class VLPlayable {
public:
    VLPlayable() = default;
    VLPlayable(const VLPlayable&) = default;
    VLPlayable(VLPlayable&&) = default;
    VLPlayable& operator=(const VLPlayable&) = default;
    VLPlayable& operator=(VLPlayable&&) = default;
    virtual ~VLPlayable() = default;

    /// The time entered the sequence, from either side.
    virtual void begin(VLFrameTimes) {}

    /// The time left the sequence, on either side.
    virtual void end(VLFrameTimes) {}

    /// Called in every pass while the time is inside the sequence.
    virtual void evaluate(VLFrameTimes) {}

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::string name_ = "Unnamed Playable";
};
