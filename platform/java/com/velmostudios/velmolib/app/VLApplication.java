package com.velmostudios.velmolib.app;

import android.content.Context;
import com.velmostudios.velmolib.activity.VelmolibActivity;
import com.velmostudios.velmolib.desktop.LocalLog;

/** The Java side's process-wide object: it loads the native library and keeps the activity. */
public final class VLApplication extends Context {
    private static VelmolibActivity activity;

    private VLApplication() {}

    /** Called by the host, on the engine thread. Throws when the library cannot be loaded. */
    static boolean launch(String library) {
        System.load(library);
        VLApplication application = new VLApplication();
        application.initialiseJUCE(application);
        activity = new VelmolibActivity();
        activity.onCreate();
        return true;
    }

    static void terminate() {
        if (activity != null)
            activity.onDestroy();
        activity = null;
        LocalLog.flush();
    }

    private native void initialiseJUCE(Context context);
}
