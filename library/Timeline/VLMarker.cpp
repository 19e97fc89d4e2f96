/*
 * Decides whether a move in time passes a marker, and calls it back with the direction.
 */
#include "Timeline/VLMarker.h"

VLMarker::VLMarker(std::string name, float time, Callback callback, VLMarkerActivationMode mode)
    : name_(std::move(name)), time_(time), callback_(std::move(callback)), mode_(mode) {}

bool VLMarker::shouldFire(float current, float previous) const {
    // For a marker at 2, moving 1 to 2 fires and 2 to 3 does not; backwards, 2 to 1 fires and 3 to
    // 2 does not. Standing still never fires.
    if (current < previous)
        return isBackward() && current < time_ && time_ <= previous;
    return isForward() && previous < time_ && time_ <= current;
}

void VLMarker::fire(float previous, float current) const {
    callback_(previous, current, current < previous ? Backward : Forward);
}
