#pragma once

#include "Notifications/VLNotificationEvents.h"

/// The app manager's events on the event bus.
namespace velmolib::Event {

/// The catalogue, or the favourite or downloaded state of one of its kits, has changed.
struct DbUpdated {};

/// The app can now act on notifications.
struct OnAppReady {};

} // namespace velmolib::Event
