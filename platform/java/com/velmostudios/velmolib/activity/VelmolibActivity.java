package com.velmostudios.velmolib.activity;

import com.velmostudios.velmolib.desktop.Calls;
import com.velmostudios.velmolib.desktop.LocalLog;
import com.velmostudios.velmolib.desktop.Window;

public final class VelmolibActivity {
    /** The address of the native counterpart, which writes it; 0 when there is none. */
    private long cppCounterpartInstance;

    public void onCreate() { constructNativeClass(); }

    public void onDestroy() { destroyNativeClass(); }

    public static void moveToBackground() {
        if (Calls.report("VelmolibActivity.moveToBackground") == null)
            Window.minimise();
    }

    /** A desktop has nothing that vibrates. */
    public static void vibrate(int milliseconds) {
        Calls.report("VelmolibActivity.vibrate", milliseconds);
        LocalLog.write("desktop", "Vibrate for " + milliseconds + " ms.");
    }

    /** A desktop has no loading overlay of its own. */
    public static void showLoading(String message) {
        Calls.report("VelmolibActivity.showLoading", message);
        LocalLog.write("desktop", "Loading: " + message);
    }

    public static void hideLoading() { Calls.report("VelmolibActivity.hideLoading"); }

    public static void finishTestLab() {
        if (Calls.report("VelmolibActivity.finishTestLab") == null)
            Window.close();
    }

    /** Hands a push or launch notification to the native side. Any thread. */
    public static native void onPushNotificated(String json, boolean flag);

    private native void constructNativeClass();

    private native void destroyNativeClass();
}
