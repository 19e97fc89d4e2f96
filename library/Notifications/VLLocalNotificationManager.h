#pragma once

#include "Misc/VLEventBus.h"

#include <memory>
#include <string>
#include <utility>

/// Schedules notifications on the device, and clears the shown ones whenever the app returns to the foreground.
/// Engine thread only.
class VLLocalNotificationManager {
public:
    static std::shared_ptr<VLLocalNotificationManager> shared();

    virtual ~VLLocalNotificationManager() = default;

    void initialize();
    void setType(std::string type) { type_ = std::move(type); }

    /// Repeats every `repeatSeconds`.
    virtual void scheduleNotification(const std::string& id, const std::string& title, const std::string& message,
                                      int repeatSeconds, bool flag);
    /// At a time of day.
    virtual void scheduleNotification(const std::string& id, const std::string& title, const std::string& message,
                                      int hour, int minute, bool flag);
    virtual void unscheduleNotification(const std::string& id) = 0;
    virtual void closeAllNotifications() = 0;

    /// One day in place of anything below a second.
    static int checkTimeRepeat(int seconds);
    /// The current local hour and minute in place of a negative hour.
    static std::pair<int, int> checkTime(int hour, int minute);

protected:
    virtual void setup();
    virtual void setupScheduleNotification(const std::string& id, const std::string& title, const std::string& message,
                                           int hour, int minute, int repeatSeconds, bool flag) = 0;

    std::string type_ = "DEFAULT";

private:
    VLEventTokens tokens_;
};
