#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace uiview {

/// The command line.
struct Options {
    /// An option that changes the item, such as {"--page", "modal:shown"}.
    struct Step {
        std::string option;
        std::string argument;
    };

    static const char* const Usage;

    /// Throws `std::invalid_argument` saying what is wrong.
    static Options parse(const std::vector<std::string>& arguments);

    std::string package;
    std::string item;
    std::string png;
    std::string branch;
    engine::Size frame{540, 960};
    /// How long the item runs before it is written or listed.
    float seconds = 1;
    std::vector<Step> steps;
    bool tree = false;
    bool help = false;
};

} // namespace uiview
