#pragma once

#include <string>

namespace velmolib::utils::platform {

std::string getName();
/// The store that this build is made for.
std::string getFlavor();

} // namespace velmolib::utils::platform
