#pragma once

#include "TestMode/VLTestEvent.h"

#include <memory>
#include <set>
#include <vector>

namespace velmolib {

/// The engine custom event that ends a replay.
struct VLFinishTestEvent {
    static constexpr const char* kEventName = "VLFinishTestEvent";
};

/// One recorded test: its events, and the clock of its replay, which ends when the test is destroyed.
/// Engine thread only.
class VLTest {
public:
    void addEvent(std::unique_ptr<VLTestEvent> event);
    /// Adds the events of a test file. One of an unknown type is skipped.
    void parse(const rapidjson::Value& document);
    /// Writes the test file into `document`'s root object.
    void toJson(rapidjson::Document& document) const;

    /// After the last event, schedules `VLFinishTestEvent`.
    void scheduleNextEvent();
    /// Advances the clock, and the events that were added to be updated.
    void update(float dt);
    void addEventToUpdate(int id) { moving_.insert(id); }
    void removeEventToUpdate(int id) { moving_.erase(id); }

private:
    void scheduleFinish();

    std::vector<std::unique_ptr<VLTestEvent>> events_;
    std::size_t next_ = 0;
    std::set<int> moving_;
    float clock_ = 0;
    /// What the clock would show if every event since the last scene change had begun on time.
    float scheduledTime_ = 0;
    VLLifetime lifetime_;
};

} // namespace velmolib
