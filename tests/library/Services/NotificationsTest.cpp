/*
 * Plays pushes and alarms through a Java double and reads back what each side saw. A push comes in
 * through the JNI entry point on a thread of its own, waits in the shared push manager, and is
 * offered to listeners once the engine settles or a dispatch is asked for. Local schedules go the
 * other way and are checked by the string arguments that Java recorded.
 */
#include "Notifications/VLNotificationManager.h"

#include "Application/VLEvents.h"
#include "Misc/VLJson.h"
#include "Notifications/VLLocalNotificationManager.h"
#include "engine/Jni.h"
#include "support/Platform.h"

using namespace testing;

namespace {

class NotificationsTest : public test::Platform {
protected:
    // The lambda captures by reference, which holds because the thread is joined before this
    // returns. By then the push is handed over, but no listener has run yet.
    static void pushFromAnotherThread(const std::string& json, bool flag) {
        std::thread([&] {
            engine::jni::callStatic("com/velmostudios/velmolib/activity/VelmolibActivity", "onPushNotificated", json,
                                    flag);
        }).join();
    }

    /// Adds a listener that takes one payload, and notes all that it is offered.
    unsigned listen(const std::string& name, const std::string& wanted) {
        return push.addNotificationListener([this, name, wanted](VLNotificationManager::Notification& notification) {
            const std::string payload = VLJson::toString(notification.payload);
            offers.push_back(name + " " + payload + (notification.flag ? " flagged" : ""));
            return payload == wanted;
        });
    }

    VLNotificationManager& push = *VLNotificationManager::shared();
    const std::shared_ptr<VLLocalNotificationManager> local = VLLocalNotificationManager::shared();
    std::vector<std::string> offers;
};

TEST_F(NotificationsTest, APushWaitsUntilAListenerTakesIt) {
    // Nobody listens yet, so both pushes must outlast settle() and keep their order. Text that is
    // not JSON arrives as a null payload.
    pushFromAnotherThread("not json", false);
    pushFromAnotherThread("[2]", true);
    settle();

    const unsigned first = listen("first", "[2]");
    listen("second", "[3]");
    push.dispatchNotification();
    // Neither listener takes the null, so both see it; "first" takes [2], so "second" is not
    // offered it.
    EXPECT_THAT(std::exchange(offers, {}), ElementsAre("first null", "second null", "first [2] flagged"));

    push.removeNotificationListener(first);
    // Removing an id that does not belong to "second" must leave that listener in place.
    push.removeNotificationListener(99);
    pushFromAnotherThread("[3]", false);
    EXPECT_THAT(offers, IsEmpty());
    settle();
    // The untaken null is still queued and is offered again ahead of the new push.
    EXPECT_THAT(offers, ElementsAre("second null", "second [3]"));
}

TEST_F(NotificationsTest, AskingForPermissionIsRemembered) {
    EXPECT_FALSE(push.alreadyAskedForPermission());
    push.askForPermissionIfNeeded();
    EXPECT_TRUE(push.alreadyAskedForPermission());
}

TEST_F(NotificationsTest, SchedulesReachJavaInMilliseconds) {
    // Seconds become milliseconds, and zero or less falls back to one day. Thirty days would be
    // 2592000000 ms, beyond a 32-bit int, so the value is capped at 2147483 whole seconds.
    const std::pair<int, const char*> repeats[] = {
        {60, "60000"}, {0, "86400000"}, {-5, "86400000"}, {30 * 86400, "2147483000"}};
    for (const auto& [seconds, milliseconds] : repeats) {
        local->scheduleNotification("id", "Title", "Text", seconds, true);
        EXPECT_THAT(java.calls("AlarmNotificationManager.scheduleNotification").back(),
                    ElementsAre("DEFAULT", "id", "Title", "Text", "-1", "-1", milliseconds, "true"));
    }

    local->setType("DAILY");
    local->scheduleNotification("id", "Title", "Text", 18, 30, false);
    EXPECT_THAT(java.calls("AlarmNotificationManager.scheduleNotification").back(),
                ElementsAre("DAILY", "id", "Title", "Text", "18", "30", "0", "false"));
    // With -1 in the first time slot the 99 after it is not rejected, whereas 18 with -1 below is.
    local->scheduleNotification("id", "Title", "Text", -1, 99, false);
    local->unscheduleNotification("id");
    EXPECT_THAT(log(), Each(Not(HasSubstr("Falha"))));

    local->scheduleNotification("id", "Title", "Text", 18, -1, false);
    EXPECT_THAT(log().back(), HasSubstr("Falha ao agendar"));
    // The id was removed above and the failed schedule did not bring it back, so this removal has
    // nothing to find.
    local->unscheduleNotification("id");
    EXPECT_THAT(log().back(), HasSubstr("Falha ao remover"));
}

TEST_F(NotificationsTest, ADueNotificationShowsAndTheForegroundClearsIt) {
    local->initialize();
    local->scheduleNotification("id", "--title", "Text", 1, false);
    ASSERT_TRUE(engine.stepUntil([&] { return !java.calls("Desktop.start").empty(); }));
    local->unscheduleNotification("id");
    // The "--" ends the options of notify-send; without it a title that starts with dashes would
    // be read as one.
    EXPECT_THAT(java.calls("Desktop.start")[0], ElementsAre("notify-send", _, "--", "--title", "Text"));

    VLEventBus::shared()->post(VLEvents::ApplicationWillEnterForeground{});
    EXPECT_THAT(java.history(),
                IsSupersetOf({"AlarmNotificationManager.setup()", "AlarmNotificationManager.closeAllNotifications()"}));
}

} // namespace
