/*
 * Answers with the platform's id and a fixed store name.
 */
#include "Misc/VLPlatform.h"
#include "Services/PlatformNames.h"

namespace velmolib::utils::platform {

std::string getName() {
    return VLPlatform::id();
}

std::string getFlavor() {
    return "google";
}

} // namespace velmolib::utils::platform
