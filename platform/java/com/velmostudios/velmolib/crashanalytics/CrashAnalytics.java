package com.velmostudios.velmolib.crashanalytics;

import com.velmostudios.velmolib.desktop.Calls;
import com.velmostudios.velmolib.desktop.LocalLog;

/** Breadcrumbs and non-fatal reports. They stay in the local log. */
public final class CrashAnalytics {
    private CrashAnalytics() {}

    public static void verbose(String text) { keep("verbose", text); }

    public static void log(String text) { keep("log", text); }

    public static void warning(String text) { keep("warning", text); }

    public static void error(String text) { keep("error", text); }

    public static void recordException(String text) { keep("recordException", text); }

    private static void keep(String method, String text) {
        Calls.report("CrashAnalytics." + method, text);
        LocalLog.write(method, text);
    }
}
