#pragma once

#include "audio/Device.h"
#include "engine/Geometry.h"

#include <string>
#include <vector>

/// The command line of `korvo`.
struct Options {
    /// Throws `std::runtime_error`, with one line for the user, on an option that is unknown or badly given.
    static Options parse(const std::vector<std::string>& arguments);
    static std::string usage();

    bool help = false;
    bool version = false;
    bool verbose = false;
    std::string dataFolder;
    /// Empty for 9:16, fitted to the screen.
    engine::Size size;
    std::string settingsFile;
    std::string serviceUrl;
    int audioBlock = audio::DeviceOptions().blockSize;
};
