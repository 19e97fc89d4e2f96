#include "Misc/VLDateTimeFormatter.h"

#include "Misc/VLDateTime.h"

#include <algorithm>
#include <cstdio>

std::string VLDateTimeFormatter::fromMillis(float seconds) {
    // Durations are also read from files, so a negative one, a NaN or an absurd one must come out as a time.
    constexpr float Longest = 1e9f;
    const int whole = seconds > 0 ? static_cast<int>(std::min(seconds, Longest)) : 0;
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

std::string VLDateTimeFormatter::date(long secondsSinceEpoch) {
    const std::tm fields = VLDateTime().getLocalTime(secondsSinceEpoch);
    char text[24];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d", &fields)};
}

std::string VLDateTimeFormatter::currentDate() {
    return date(VLDateTime::Now);
}
