package com.velmostudios.velmolib.analytics;

import com.velmostudios.velmolib.desktop.Calls;
import com.velmostudios.velmolib.desktop.LocalLog;

/** Analytics go to the local log, and nowhere else. */
public final class Analytics {
    private Analytics() {}

    public static void initialize() { Calls.report("Analytics.initialize"); }

    public static void setUserProperty(String name, String value) {
        Calls.report("Analytics.setUserProperty", name, value);
        log("property " + name + "=" + value);
    }

    static void log(String text) { LocalLog.write("analytics", text); }
}
