#pragma once

#include "Misc/VLEventBus.h"
#include "Misc/VLJson.h"
#include "Misc/VLLifetime.h"
#include "TestMode/TouchInfo.h"
#include "Timeline/VLCurve.h"
#include "engine/Input.h"

namespace velmolib {

class VLTest;

/// Posted on the event bus when a replayed touch begins, or the awaited scene has entered.
struct ScheduleNextEvent {};

/// One step of a recorded test, which can replay itself. Engine thread only.
class VLTestEvent {
public:
    explicit VLTestEvent(TouchInfo touch = {}) : touch_(std::move(touch)) {}

    /// The event's index in its test, and the id of its finger.
    void setId(int id) { id_ = id; }
    const TouchInfo& getTouch() const { return touch_; }

    /// False for an event of an unknown type.
    bool parse(const rapidjson::Value& value);
    rapidjson::Value toJson(rapidjson::Document& document) const;

    /// Begins the touch when its time has passed, less the `drift` by which the replay is late; or waits for the scene.
    void schedule(VLTest& test, float drift);
    /// Aims at the centre of the touched object in the running scene. The aim stays as it was when there is none.
    void setupEvent();
    /// Injects the touch's begin or end at the view.
    void executeTouch(engine::TouchPhase phase) const;
    /// Moves the finger of a touch that moved.
    void update(float dt);

private:
    void awaitScene();
    void begin(VLTest& test);
    void invoke(const std::string& step, float delay, std::function<void()> function);

    TouchInfo touch_;
    int id_ = 0;
    /// In frame pixels.
    engine::Vec2 position_;
    float elapsed_ = 0;
    VLCurve<float> curveX_;
    VLCurve<float> curveY_;
    VLEventTokens tokens_;
    VLLifetime lifetime_;
};

} // namespace velmolib
