/*
 * Collects an event's parameters and hands it to the shared analytics object.
 */
#include "Analytics/VLAnalyticsEvent.h"

#include "Analytics/VLAnalytics.h"

VLAnalyticsEvent& VLAnalyticsEvent::set(const std::string& key, const VLParameter& value) {
    parameters_[key] = value;
    return *this;
}

// Goes through `set`, so a key already present takes the new value.
VLAnalyticsEvent& VLAnalyticsEvent::add(const Parameters& parameters) {
    for (const auto& [key, value] : parameters)
        set(key, value);
    return *this;
}

void VLAnalyticsEvent::send() const {
    VLAnalytics::shared()->sendEvent(*this);
}
