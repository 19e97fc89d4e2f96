#pragma once

#include "Timeline/VLMarker.h"
#include "Timeline/VLSequence.h"

#include <set>
#include <vector>

/// Sequences and markers on one clock, which its owner sets every frame and may also set back. Engine thread only.
///
/// Playables and callbacks may move the time. Adding or clearing what a pass is walking through raises
/// `std::logic_error`; only the callbacks of a backward pass may change the markers.
class VLTimeline {
public:
    /// Gets the times before and after the pass.
    using MoveCallback = std::function<void(float previous, float current)>;

    void enqueue(VLSequence&& sequence);

    /// Markers of equal time fire forwards in the order in which they were added.
    void addMarker(std::string name, float time, VLMarker::Callback callback, VLMarker::VLMarkerActivationMode mode);
    void addMarker(std::string name, float time, MoveCallback callback, VLMarker::VLMarkerActivationMode mode);
    void addMarker(float time, VLMarker::Callback callback, VLMarker::VLMarkerActivationMode mode);
    void addMarker(float time, MoveCallback callback, VLMarker::VLMarkerActivationMode mode);

    /// Moves to `time`: drives the sequences, then fires the markers passed on the way.
    void evaluate(float time);
    void update(float deltaTime) { evaluate(currentTime_ + deltaTime); }
    void evaluateAtStart() { evaluate(getStartTime()); }

    /// Goes to just before the start without ending a sequence or firing a marker.
    void reset();
    void reset(float time);

    /// Removes the sequences and markers but keeps the time; refill the timeline, then `reset` it.
    void clear();

    /// The two passes of `evaluate`. A sequence that was jumped over whole gets no call.
    void executeSequences(float delta);
    void executeMarkers(float previous);

    float getCurrentTime() const { return currentTime_; }

    /// The earliest and latest instants of the sequences and markers; both 0 when there is no sequence.
    float getStartTime() const;
    float getEndTime() const;

    const std::vector<VLSequence>& getSequences() const { return sequences_; }
    const std::vector<VLMarker>& getMarkers() const { return markers_; }

private:
    void executeMarkersForward(float previous);
    void executeMarkersBackward(float previous);

    std::vector<VLSequence> sequences_;
    std::vector<VLMarker> markers_;
    std::set<unsigned> entered_;
    float currentTime_ = 0;
    int sequenceWalks_ = 0;
    int markerWalks_ = 0;
};
