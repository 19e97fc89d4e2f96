#pragma once

#include "Notifications/VLNotificationEvents.h"

class VLCategory;

/// The app manager's events on the event bus.
namespace velmolib::Event {

/// The catalogue, or the favourite or downloaded state of one of its kits, has changed.
struct DbUpdated {};

/// The app can now act on notifications.
struct OnAppReady {};

/// The menu should show this category. It is null when the catalogue lacks the one that was asked for.
struct CategorySelected {
    VLCategory* category = nullptr;
};

} // namespace velmolib::Event
