#pragma once

#include <string>

class VLDateTimeFormatter {
public:
    /// "MM:SS" from seconds, whatever the name says. The minutes grow past two digits when they must.
    static std::string fromMillis(float seconds);
    /// The local date of a time point, as "2024-12-31".
    static std::string date(long secondsSinceEpoch);
    static std::string currentDate();
};
