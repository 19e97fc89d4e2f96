/*
 * Supplies the Android notification manager, and turns a push that arrives from Java into a
 * `Notification` in its queue.
 */
#include "Misc/VLJson.h"
#include "Notifications/VLNotificationManager.h"
#include "engine/Jni.h"

namespace {

class VLNotifications_Android final : public VLNotificationManager {
    bool isRegisteredForNotifications() override { return false; }
};

} // namespace

VLNotificationManager* VLNotificationManager::shared() {
    static auto* manager = new VLNotifications_Android;
    return manager;
}

// The JVM finds this function by its name, which must match the package, class and method on the
// Java side.
extern "C" JNIEXPORT void JNICALL Java_com_velmostudios_velmolib_activity_VelmolibActivity_onPushNotificated(
    JNIEnv* env, jobject, jstring json, jboolean flag) {
    VLNotificationManager::Notification notification;
    VLJson::parse(engine::jni::toString(env, json), notification.payload);
    notification.flag = flag;
    VLNotificationManager::shared()->enqueueNotification(std::move(notification));
}
