#pragma once

#include <string>

class VLPlatform {
public:
    /// The key of this platform's settings in configuration files.
    static std::string id() { return "android"; }
    static std::string name() { return "Android"; }
};
