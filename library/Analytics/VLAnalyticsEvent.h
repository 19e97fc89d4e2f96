#pragma once

#include "Misc/VLParameter.h"

#include <map>
#include <string>

/// A named event with typed parameters: `VLAnalyticsEvent("kit_open").set("kit_name", name).send();`
class VLAnalyticsEvent {
public:
    using Parameters = std::map<std::string, VLParameter>;

    explicit VLAnalyticsEvent(std::string name) : name_(std::move(name)) {}

    /// Takes a bool, an int, a real or a text. A key is meant to be set once: a second value is reported, and taken.
    VLAnalyticsEvent& set(const std::string& key, const VLParameter& value);
    VLAnalyticsEvent& add(const Parameters& parameters);

    void send() const;

    const std::string& getName() const { return name_; }
    const Parameters& getParameters() const { return parameters_; }

private:
    std::string name_;
    Parameters parameters_;
};
