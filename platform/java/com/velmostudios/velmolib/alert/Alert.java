package com.velmostudios.velmolib.alert;

import com.velmostudios.velmolib.desktop.Calls;
import com.velmostudios.velmolib.desktop.Desktop;
import com.velmostudios.velmolib.desktop.LocalLog;

public final class Alert {
    private Alert() {}

    /** A desktop notification goes away by itself, so it needs no button. */
    public static void showMessage(String title, String message, String button) {
        Calls.report("Alert.showMessage", title, message, button);
        showNotification(title, message);
    }

    /** Also logged, since not every desktop shows notifications. Any thread. */
    public static void showNotification(String title, String message) {
        LocalLog.write("notification", title + ": " + message);
        Desktop.start("notify-send", "--app-name=Korvo", "--", title, message);
    }
}
