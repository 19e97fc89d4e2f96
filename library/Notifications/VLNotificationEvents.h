#pragma once

#include "Models/VLKit.h"

#include <string>

namespace velmolib::Event {

/// A notification asks for a kit to be offered.
struct AppNotification {
    engine::RefPtr<VLKit> kit;
    std::string title;
    std::string message;
};

/// A link asks for a shared kit to be imported.
struct ImportKit {
    std::string url;
};

} // namespace velmolib::Event
