/*
 * Moves a clock and turns the move into calls: evaluate stores the new time, lets sequences begin,
 * evaluate or end, then offers the markers the old and new times. entered_ holds the indexes of
 * sequences that have begun and not ended. markers_ is kept sorted by time, which the marker walks
 * and the start and end times rely on. The walk counters bar list changes that would break a
 * running loop.
 */
#include "Timeline/VLTimeline.h"

#include "Timeline/VLMath.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// Counts a walk through a list for as long as it lasts.
class Walk {
public:
    // A count and not a flag, because a callback may move the time and so start a walk inside a
    // walk.
    explicit Walk(int& walks) : walks_(walks) { ++walks_; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() { --walks_; }

private:
    int& walks_;
};

void requireNoWalk(int walks) {
    if (walks > 0)
        throw std::logic_error("A timeline cannot be changed from inside its own pass.");
}

} // namespace

void VLTimeline::enqueue(VLSequence&& sequence) {
    // Growing the vector could invalidate the reference that executeSequences holds.
    requireNoWalk(sequenceWalks_);
    sequences_.push_back(std::move(sequence));
}

void VLTimeline::addMarker(std::string name, float time, VLMarker::Callback callback,
                           VLMarker::VLMarkerActivationMode mode) {
    requireNoWalk(markerWalks_);
    VLMarker marker(std::move(name), time, std::move(callback), mode);
    // upper_bound places a marker behind those of equal time, which keeps the order of adding.
    const auto place = std::upper_bound(markers_.begin(), markers_.end(), marker);
    markers_.insert(place, std::move(marker));
}

void VLTimeline::addMarker(std::string name, float time, MoveCallback callback, VLMarker::VLMarkerActivationMode mode) {
    // Taking three arguments, this lambda fits VLMarker::Callback and not MoveCallback, so the
    // call below picks the other overload instead of itself.
    auto withoutDirection = [callback = std::move(callback)](float previous, float current,
                                                             VLMarker::VLMarkerActivationMode) {
        callback(previous, current);
    };
    addMarker(std::move(name), time, std::move(withoutDirection), mode);
}

void VLTimeline::addMarker(float time, VLMarker::Callback callback, VLMarker::VLMarkerActivationMode mode) {
    addMarker(VLMarker::DefaultName, time, std::move(callback), mode);
}

void VLTimeline::addMarker(float time, MoveCallback callback, VLMarker::VLMarkerActivationMode mode) {
    addMarker(VLMarker::DefaultName, time, std::move(callback), mode);
}

void VLTimeline::evaluate(float time) {
    // Stored before either pass, since both read currentTime_. Going from 2 s to 1.5 s gives a
    // delta of -0.5.
    const float previous = std::exchange(currentTime_, time);
    executeSequences(time - previous);
    executeMarkers(previous);
}

void VLTimeline::reset() {
    // From 2 s away from zero, subtracting epsilon is lost in rounding and a marker at the start would never fire.
    const float start = getStartTime();
    // For a start of 4, subtracting epsilon rounds back to 4, while nextafter gives about
    // 3.9999998. For 0 the subtraction reaches further back, and min takes that.
    const float justBefore = std::nextafter(start, std::numeric_limits<float>::lowest());
    reset(std::min(start - std::numeric_limits<float>::epsilon(), justBefore));
}

void VLTimeline::reset(float time) {
    currentTime_ = time;
    // Begun sequences are forgotten without an end call, so one that contains the next evaluated
    // time begins again.
    entered_.clear();
}

void VLTimeline::clear() {
    requireNoWalk(sequenceWalks_ + markerWalks_);
    // entered_ keeps its indexes, so reset has to come before the next pass, or a new sequence
    // could count as already begun.
    sequences_.clear();
    markers_.clear();
}

void VLTimeline::executeSequences(float delta) {
    const Walk walk(sequenceWalks_);
    for (unsigned index = 0; index < sequences_.size(); ++index) {
        VLSequence& sequence = sequences_[index];
        const bool inside = sequence.isWithin(currentTime_);
        const bool entered = entered_.contains(index);
        // For a window of 2 s to 4 s, time 3 gives 0.5, and time 5 gives 1.5, which end receives
        // unclamped.
        const float progress = VLMath::inverseLerp(sequence.getStartTime(), sequence.getEndTime(), currentTime_);
        const VLFrameTimes times{currentTime_, progress, delta};
        if (inside) {
            if (!entered) {
                sequence.begin(times);
                entered_.insert(index);
            }
            sequence.evaluate(times);
        } else if (entered) {
            sequence.end(times);
            entered_.erase(index);
        }
    }
}

void VLTimeline::executeMarkers(float previous) {
    // A time that has not moved counts as forward.
    if (currentTime_ >= previous)
        executeMarkersForward(previous);
    else
        executeMarkersBackward(previous);
}

void VLTimeline::executeMarkersForward(float previous) {
    const Walk walk(markerWalks_);
    for (const VLMarker& marker : markers_) {
        if (marker.shouldFire(currentTime_, previous))
            marker.fire(previous, currentTime_);
        // Comes after the test above, so the first marker past the current time is still asked. At
        // time 3 with markers at 2, 3.5 and 5, the one at 5 is not reached.
        if (marker.getTime() > currentTime_)
            break;
    }
}

void VLTimeline::executeMarkersBackward(float previous) {
    // There is no Walk here, so a callback may change the markers. min pulls the position back
    // after the list has shrunk: with 5 markers, a clear in the first callback gives min(4, 0) and
    // ends the loop.
    for (std::size_t left = markers_.size(); left > 0; left = std::min(left - 1, markers_.size())) {
        if (!markers_[left - 1].shouldFire(currentTime_, previous))
            continue;
        // The callback may change the list under the marker.
        const VLMarker marker = markers_[left - 1];
        marker.fire(previous, currentTime_);
    }
}

float VLTimeline::getStartTime() const {
    if (sequences_.empty())
        return 0;
    // The sorted markers have their earliest in front; sequences stand in the order of enqueueing
    // and have to be searched.
    float start = markers_.empty() ? sequences_.front().getStartTime() : markers_.front().getTime();
    for (const VLSequence& sequence : sequences_)
        start = std::min(start, sequence.getStartTime());
    return start;
}

float VLTimeline::getEndTime() const {
    if (sequences_.empty())
        return 0;
    float end = markers_.empty() ? sequences_.front().getEndTime() : markers_.back().getTime();
    for (const VLSequence& sequence : sequences_)
        end = std::max(end, sequence.getEndTime());
    return end;
}
