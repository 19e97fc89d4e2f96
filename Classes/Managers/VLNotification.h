#pragma once

#include "Misc/VLEventBus.h"

#include <deque>
#include <string>

struct NotificationInfo {
    /// Any other type is a link to a kit to import.
    static constexpr int KitType = 0;

    int type = KitType;
    std::string idOrUrl;
    std::string title;
    std::string message;
};

/// Holds kit notifications and import links until the app is ready, and then posts them on the event bus as
/// `velmolib::Event::AppNotification` and `velmolib::Event::ImportKit`. Engine thread only.
class VLNotification {
public:
    VLNotification();
    VLNotification(const VLNotification&) = delete;
    VLNotification& operator=(const VLNotification&) = delete;

    void enqueueNotification(int type, std::string idOrUrl, std::string title, std::string message);

    /// Handles the oldest one only. A kit that the catalogue lacks is fetched first.
    void processNotification();

private:
    std::deque<NotificationInfo> queue_;
    VLEventTokens tokens_;
};
