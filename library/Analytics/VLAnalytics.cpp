/*
 * Holds the platform-independent part of analytics: the base `sendEvent` only logs, and overrides
 * do the delivery.
 */
#include "Analytics/VLAnalytics.h"

#include "Misc/VLDebug.h"

void VLAnalytics::initialize() {
    setup();
}

void VLAnalytics::sendEvent(const VLAnalyticsEvent& event) {
    VLDebug::log("Analytics", "Send event " + event.getName());
}

void VLAnalytics::setCurrentScreen(const std::string& name) {
    VLAnalyticsEvent("screen_view").set("screen_name", name).send();
}
