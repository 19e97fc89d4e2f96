#pragma once

#include "Models/VLKit.h"

#include <string>

/// The app manager's events on the event bus.
namespace velmolib::Event {

/// The catalogue, or the favourite or downloaded state of one of its kits, has changed.
struct DbUpdated {};

/// The app can now act on notifications.
struct OnAppReady {};

/// A notification about a kit should be shown. The kit is null when the catalogue lacks it.
struct AppNotification {
    engine::RefPtr<VLKit> kit;
    std::string title;
    std::string message;
};

/// A link to a shared user kit was opened.
struct ImportKit {
    std::string url;
};

} // namespace velmolib::Event
