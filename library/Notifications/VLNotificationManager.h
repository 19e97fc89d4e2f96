#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <mutex>
#include <vector>

/// Queues the push notifications and launch requests that the platform hands over, until a listener takes them.
/// Engine thread only, but for `enqueueNotification`.
class VLNotificationManager {
public:
    struct Notification {
        /// Null when the platform's text was not JSON.
        rapidjson::Document payload;
        bool flag = false;
    };

    /// Answers true to take the notification. It runs under the queue's lock, so it must neither enqueue nor
    /// dispatch.
    using Listener = std::function<bool(Notification&)>;

    static VLNotificationManager* shared();

    void initialize();

    virtual void askForPermissionIfNeeded();
    virtual bool isRegisteredForNotifications() = 0;
    virtual void askForPermission();
    void setAlreadyAskedForPermission(bool value);
    bool alreadyAskedForPermission() const;

    unsigned addNotificationListener(Listener listener);
    void removeNotificationListener(unsigned id);

    /// Any thread. A dispatch follows on the engine thread.
    void enqueueNotification(Notification&& notification);
    /// Offers each queued notification to the listeners in turn; what nobody takes stays queued.
    void dispatchNotification();

protected:
    ~VLNotificationManager() = default;

    virtual void setup() {}

private:
    struct NotificationListener {
        Listener function;
        unsigned id;
    };

    std::vector<Notification> queue_;
    std::vector<NotificationListener> listeners_;
    unsigned nextListenerId_ = 0;
    std::mutex mutex_;
};
