package com.velmostudios.velmolib.permissions;

import com.velmostudios.velmolib.desktop.Calls;
import java.util.function.Consumer;

/** The desktop grants everything, and answers at once on the thread that asks, which is the engine's. */
public final class Permissions {
    private Permissions() {}

    public static void requestReadExternalStorage() {
        answer("Permissions.requestReadExternalStorage", Permissions::onRequestReadExternalStorageResult);
    }

    public static void requestWriteExternalStorage() {
        answer("Permissions.requestWriteExternalStorage", Permissions::onRequestWriteExternalStorageResult);
    }

    public static void requestMicrophone() {
        answer("Permissions.requestMicrophone", Permissions::onRequestMicrophoneResult);
    }

    public static boolean isMicrophoneAuthorized() {
        return Boolean.parseBoolean(Calls.answer("true", "Permissions.isMicrophoneAuthorized"));
    }

    /** An empty scripted answer is a user who has not answered yet. */
    private static void answer(String call, Consumer<Boolean> result) {
        String granted = Calls.answer("true", call);
        if (!granted.isEmpty())
            result.accept(Boolean.parseBoolean(granted));
    }

    public static native void onRequestReadExternalStorageResult(boolean granted);

    public static native void onRequestWriteExternalStorageResult(boolean granted);

    public static native void onRequestMicrophoneResult(boolean granted);
}
