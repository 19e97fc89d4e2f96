/*
 * Hands notification scheduling to a Java class through static JNI calls. The base class settles
 * the time and interval before it calls `setupScheduleNotification`. The overrides are private
 * here and so are reached through the base interface; when Java reports a failure they log it, and
 * the caller is not told.
 */
#include "Misc/VLDebug.h"
#include "Notifications/VLLocalNotificationManager.h"
#include "engine/Jni.h"

#include <algorithm>
#include <limits>

using engine::jni::callStatic;

namespace {

constexpr const char* Alarms = "com/velmostudios/velmolib/notifications/AlarmNotificationManager";

// Java takes an int, which holds less than 25 days; a longer interval must not wrap around to a short one.
int toMilliseconds(int seconds) {
    // Capped before the multiplication, which could otherwise overflow: the limit is 2147483
    // seconds, so 3000000 becomes 2147483000 milliseconds, while 86400 gives 86400000.
    return std::min(seconds, std::numeric_limits<int>::max() / 1000) * 1000;
}

class VLLocalNotificationManager_Android final : public VLLocalNotificationManager {
    void setup() override {
        // The base call subscribes to the app's return to the foreground; without it the shown
        // notifications would not be cleared then.
        VLLocalNotificationManager::setup();
        callStatic(Alarms, "setup");
    }

    void setupScheduleNotification(const std::string& id, const std::string& title, const std::string& message,
                                   int hour, int minute, int repeatSeconds, bool flag) override {
        if (!callStatic<bool>(Alarms, "scheduleNotification", type_, id, title, message, hour, minute,
                              toMilliseconds(repeatSeconds), flag))
            VLDebug::log(VL_TAG,
                         "Falha ao agendar a notificação. Verifique os parâmetros, se estiverem corretos contate o "
                         "desenvolvedor.",
                         true);
    }

    void unscheduleNotification(const std::string& id) override {
        if (!callStatic<bool>(Alarms, "unscheduleNotification", id))
            VLDebug::log(VL_TAG,
                         "Falha ao remover o agendamento da notificação. Verifique os parâmetros, se estiverem "
                         "corretos contate o desenvolvedor.",
                         true);
    }

    void closeAllNotifications() override { callStatic(Alarms, "closeAllNotifications"); }
};

} // namespace

std::shared_ptr<VLLocalNotificationManager> VLLocalNotificationManager::shared() {
    static const auto manager = std::make_shared<VLLocalNotificationManager_Android>();
    return manager;
}
