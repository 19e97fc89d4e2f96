/*
 * Brings both kinds of schedule, repeating and at a time of day, into the one form that the
 * platform's `setupScheduleNotification` takes. Each kind fills the fields of the other with a
 * marker value, and an interval below one second or a negative hour is replaced, not refused.
 */
#include "Notifications/VLLocalNotificationManager.h"

#include "Application/VLEvents.h"
#include "Misc/VLDateTime.h"

namespace {

constexpr int SecondsPerDay = 86400;
constexpr int NoTimeOfDay = -1;
constexpr int NoRepeat = 0;

} // namespace

void VLLocalNotificationManager::initialize() {
    setup();
}

void VLLocalNotificationManager::setup() {
    tokens_.listen<VLEvents::ApplicationWillEnterForeground>([this] { closeAllNotifications(); });
}

void VLLocalNotificationManager::scheduleNotification(const std::string& id, const std::string& title,
                                                      const std::string& message, int repeatSeconds, bool flag) {
    setupScheduleNotification(id, title, message, NoTimeOfDay, NoTimeOfDay, checkTimeRepeat(repeatSeconds), flag);
}

void VLLocalNotificationManager::scheduleNotification(const std::string& id, const std::string& title,
                                                      const std::string& message, int hour, int minute, bool flag) {
    const auto [checkedHour, checkedMinute] = checkTime(hour, minute);
    // `NoRepeat` does not pass through `checkTimeRepeat`, which would turn the 0 into a day.
    setupScheduleNotification(id, title, message, checkedHour, checkedMinute, NoRepeat, flag);
}

int VLLocalNotificationManager::checkTimeRepeat(int seconds) {
    return seconds >= 1 ? seconds : SecondsPerDay;
}

std::pair<int, int> VLLocalNotificationManager::checkTime(int hour, int minute) {
    // The minute counts only together with a valid hour: (-1, 30) at 9:05 gives (9, 5), and the 30
    // is dropped.
    if (hour >= 0)
        return {hour, minute};
    const VLDateTime now;
    return {now.get(VLDateTime::HOUR), now.get(VLDateTime::MINUTE)};
}
