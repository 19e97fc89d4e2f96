package com.velmostudios.velmolib.app;

import com.velmostudios.velmolib.desktop.Calls;
import com.velmostudios.velmolib.desktop.LocalLog;

public final class Application {
    private Application() {}

    public static String getPackageName() {
        return Calls.answer("com.velmostudios.korvo", "Application.getPackageName");
    }

    public static String getAppVersion() {
        return Calls.answer(System.getProperty("korvo.version", ""), "Application.getAppVersion");
    }

    public static void openAppSettings() {
        Calls.report("Application.openAppSettings");
        LocalLog.write("desktop", "The desktop has no settings page for the app.");
    }
}
