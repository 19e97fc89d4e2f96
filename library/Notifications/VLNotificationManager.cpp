/*
 * Queues incoming notifications until a listener takes them, and remembers in the user data
 * whether permission was asked for. The mutex guards the queue, so a notification may come in on
 * another thread; its dispatch is handed to the engine thread, where the listeners are called.
 */
#include "Notifications/VLNotificationManager.h"

#include "Misc/VLUserData.h"
#include "engine/Scheduler.h"

#include <algorithm>

namespace {

constexpr const char* AskedKey = "notifications_asked_permission";

} // namespace

void VLNotificationManager::initialize() {
    setup();
}

void VLNotificationManager::askForPermissionIfNeeded() {
    if (!alreadyAskedForPermission())
        askForPermission();
}

void VLNotificationManager::askForPermission() {
    // Stores the fact of asking, which keeps `askForPermissionIfNeeded` from asking again.
    setAlreadyAskedForPermission(true);
}

void VLNotificationManager::setAlreadyAskedForPermission(bool value) {
    VLUserData::shared()->setBool(AskedKey, value, true);
}

bool VLNotificationManager::alreadyAskedForPermission() const {
    return VLUserData::shared()->getBool(AskedKey, false);
}

unsigned VLNotificationManager::addNotificationListener(Listener listener) {
    listeners_.push_back({std::move(listener), nextListenerId_});
    return nextListenerId_++;
}

void VLNotificationManager::removeNotificationListener(unsigned id) {
    std::erase_if(listeners_, [id](const NotificationListener& listener) { return listener.id == id; });
}

void VLNotificationManager::enqueueNotification(Notification&& notification) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(notification));
    engine::Scheduler::shared()->performInEngineThread([this] { dispatchNotification(); });
}

void VLNotificationManager::dispatchNotification() {
    const std::lock_guard lock(mutex_);
    std::vector<Notification> kept;
    for (auto& notification : queue_) {
        // A copy, since a listener may remove itself.
        const auto listeners = listeners_;
        const auto takes = [&](const NotificationListener& listener) { return listener.function(notification); };
        // Listeners are asked in the order they were added, up to the first that returns true;
        // later ones do not see the notification. One that nobody takes, as when there are no
        // listeners, stays queued in its old order for the next dispatch.
        if (std::none_of(listeners.begin(), listeners.end(), takes))
            kept.push_back(std::move(notification));
    }
    queue_ = std::move(kept);
}
