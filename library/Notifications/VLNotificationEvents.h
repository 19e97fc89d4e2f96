#pragma once

#include <string>

class VLKit;

namespace velmolib::Event {

/// A notification asks for a kit to be offered. The kit is alive while the event is delivered.
struct AppNotification {
    VLKit* kit = nullptr;
    std::string title;
    std::string message;
};

/// A link asks for a shared kit to be imported.
struct ImportKit {
    std::string url;
};

} // namespace velmolib::Event
