#pragma once

#include "Analytics/VLAnalyticsEvent.h"

/// Hands events and user properties to the platform's analytics. Nothing is reported back.
class VLAnalytics {
public:
    static VLAnalytics* shared();

    void initialize();
    virtual void sendEvent(const VLAnalyticsEvent& event);
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    /// Sends the event "screen_view".
    void setCurrentScreen(const std::string& name);

protected:
    ~VLAnalytics() = default;

    virtual void setup() = 0;
};
