/*
 * Offers tagged calls to the app and leaves the untagged, platform-side ones to a subclass, which
 * gets each tagged message already joined into one text.
 */
#pragma once

#include <exception>
#include <string>

/// Breadcrumbs and non-fatal reports for the platform's crash reporter. Any thread.
class VLCrashAnalytics {
public:
    static VLCrashAnalytics* shared();

    void verb(const std::string& tag, const std::string& message);
    void log(const std::string& tag, const std::string& message);
    void warn(const std::string& tag, const std::string& message);
    void error(const std::string& tag, const std::string& message);
    void recordException(const std::string& tag, const std::exception& exception);

    // `shared` calls this once, before it hands out the instance.
    virtual void setup() = 0;
    virtual void verb(const std::string& text) = 0;
    virtual void log(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    virtual void recordException(const std::string& text) = 0;

protected:
    // Protected and not virtual, so no one can delete the shared instance through this type.
    ~VLCrashAnalytics() = default;
};
