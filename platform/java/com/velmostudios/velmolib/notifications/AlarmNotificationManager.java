package com.velmostudios.velmolib.notifications;

import com.velmostudios.velmolib.alert.Alert;
import com.velmostudios.velmolib.desktop.Calls;
import java.time.LocalTime;
import java.time.ZonedDateTime;
import java.util.Date;
import java.util.HashMap;
import java.util.Map;
import java.util.Timer;
import java.util.TimerTask;

/** Shows scheduled notifications on the desktop, for as long as the app runs. */
public final class AlarmNotificationManager {
    private static final Map<String, TimerTask> scheduled = new HashMap<>();
    private static Timer timer;

    private AlarmNotificationManager() {}

    public static void setup() { Calls.report("AlarmNotificationManager.setup"); }

    /**
     * Repeats at the interval when that is above 0, and otherwise shows once, at the next such time of day. It
     * replaces a notification of the same id.
     *
     * @return false when there is neither an interval nor a valid time
     */
    public static synchronized boolean scheduleNotification(String type, String id, String title, String message,
                                                            int hour, int minute, int intervalMillis, boolean flag) {
        Calls.report("AlarmNotificationManager.scheduleNotification", type, id, title, message, hour, minute,
                     intervalMillis, flag);
        boolean repeats = intervalMillis > 0;
        if (!repeats && (hour < 0 || hour > 23 || minute < 0 || minute > 59))
            return false;

        TimerTask task = new TimerTask() {
            @Override
            public void run() {
                Alert.showNotification(title, message);
            }
        };
        cancel(id);
        scheduled.put(id, task);
        if (timer == null)
            timer = new Timer("Notifications", true);
        if (repeats)
            timer.schedule(task, intervalMillis, intervalMillis);
        else
            timer.schedule(task, next(LocalTime.of(hour, minute)));
        return true;
    }

    /** @return false when nothing was scheduled under that id */
    public static synchronized boolean unscheduleNotification(String id) {
        Calls.report("AlarmNotificationManager.unscheduleNotification", id);
        return cancel(id);
    }

    /** The desktop takes shown notifications away by itself. */
    public static void closeAllNotifications() { Calls.report("AlarmNotificationManager.closeAllNotifications"); }

    private static boolean cancel(String id) {
        TimerTask task = scheduled.remove(id);
        if (task != null)
            task.cancel();
        return task != null;
    }

    private static Date next(LocalTime time) {
        ZonedDateTime now = ZonedDateTime.now();
        ZonedDateTime today = now.with(time);
        return Date.from((today.isAfter(now) ? today : today.plusDays(1)).toInstant());
    }
}
