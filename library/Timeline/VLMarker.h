#pragma once

#include <compare>
#include <functional>
#include <string>

/// A callback that fires when a timeline's time passes a given instant.
class VLMarker {
public:
    enum VLMarkerActivationMode { Forward = 1, Backward = 2, Both = Forward | Backward };

    /// Gets the times before and after the pass, and the direction in which the marker was passed.
    using Callback = std::function<void(float previous, float current, VLMarkerActivationMode direction)>;

    static constexpr const char* DefaultName = "Unnamed Marker";

    VLMarker(std::string name, float time, Callback callback, VLMarkerActivationMode mode);

    /// True when the move passes the marker in one of its directions. The marker belongs to the later end of a move:
    /// it fires on arriving at it forwards, and on leaving it backwards.
    bool shouldFire(float current, float previous) const;
    void fire(float previous, float current) const;

    const std::string& getName() const { return name_; }
    float getTime() const { return time_; }
    const Callback& getCallback() const { return callback_; }
    bool isForward() const { return (mode_ & Forward) != 0; }
    bool isBackward() const { return (mode_ & Backward) != 0; }

    std::partial_ordering operator<=>(const VLMarker& other) const { return time_ <=> other.time_; }

private:
    std::string name_;
    float time_;
    Callback callback_;
    VLMarkerActivationMode mode_;
};
