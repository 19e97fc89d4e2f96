/*
 * Stores a test's events in order, converts them from and to JSON, and paces their replay. Each
 * call of scheduleNextEvent starts one event, which itself announces when the next call is due.
 * The clock that update advances shows how late the replay runs.
 */
#include "TestMode/VLTest.h"

#include "Misc/VLCocosThread.h"
#include "Misc/VLDebug.h"
#include "engine/EventDispatcher.h"

namespace velmolib {
namespace {

constexpr float SecondsAfterLastEvent = 2;

} // namespace

void VLTest::addEvent(std::unique_ptr<VLTestEvent> event) {
    // The id must equal the index, because update looks events up by it.
    event->setId(static_cast<int>(events_.size()));
    events_.push_back(std::move(event));
}

void VLTest::parse(const rapidjson::Value& document) {
    for (const auto& value : VLJson::getArray(document, "events").GetArray()) {
        auto event = std::make_unique<VLTestEvent>();
        if (event->parse(value))
            addEvent(std::move(event));
        else
            VLDebug::log(TestLogTag, "Skipped an event of unknown type: " + VLJson::getString(value, "type"));
    }
}

void VLTest::toJson(rapidjson::Document& document) const {
    auto events = VLJson::array();
    for (const auto& event : events_)
        VLJson::append(document, events, event->toJson(document));
    VLJson::set(document, "events", events);
}

void VLTest::scheduleNextEvent() {
    if (next_ == events_.size()) {
        scheduleFinish();
        return;
    }
    // Zero marks the start of the replay or a scene wait just before, and timing starts afresh
    // from there.
    if (scheduledTime_ == 0)
        clock_ = 0;
    VLTestEvent& event = *events_[next_];
    const bool waits = event.getTouch().type == VLTestEventType::WAIT_TAG;
    // With touches at 1 and 2 seconds, a first touch that begins at 1.1 gives a drift of 0.1. The
    // second is then due after 1.9 seconds, at 3.0 as planned.
    const float drift = waits ? 0 : clock_ - scheduledTime_;
    scheduledTime_ = waits ? 0 : scheduledTime_ + event.getTouch().time;
    VLDebug::log(TestLogTag, std::to_string(next_) + " - To Schedule Timelapse Diff: " + std::to_string(drift));
    event.schedule(*this, drift);
    ++next_;
}

void VLTest::scheduleFinish() {
    float delay = 0;
    if (!events_.empty()) {
        const TouchInfo& last = events_.back()->getTouch();
        // A last touch with time 1 and duration 0.5 gives 3.5 seconds; a last scene wait gives 2.
        delay = last.time + last.duration + SecondsAfterLastEvent;
    }
    const auto finish = [] { engine::EventDispatcher::shared()->dispatchCustomEvent(VLFinishTestEvent::kEventName); };
    VLCocosThread::invoke("VLTest_finishTest", delay, lifetime_.guard(finish));
}

void VLTest::update(float dt) {
    // An event must not remove itself from the set during its update, as that would invalidate the
    // iterator.
    for (const int id : moving_)
        events_[static_cast<std::size_t>(id)]->update(dt);
    clock_ += dt;
}

} // namespace velmolib
