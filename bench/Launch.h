#pragma once

#include <string>

namespace bench {

/// A program as it stood when it showed its first frame.
struct FirstFrame {
    double secondsSinceLaunch = 0;
    double residentMegabytes = 0;
};

/// The `korvo` program itself, on that data folder.
FirstFrame launchKorvo(const std::string& dataFolder);
/// A bare JVM and a GL window of the same size.
FirstFrame launchEmptyHost();

} // namespace bench
