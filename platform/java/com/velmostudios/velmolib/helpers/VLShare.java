package com.velmostudios.velmolib.helpers;

import com.velmostudios.velmolib.alert.Alert;
import com.velmostudios.velmolib.desktop.Calls;
import com.velmostudios.velmolib.desktop.Desktop;
import com.velmostudios.velmolib.desktop.LocalLog;
import com.velmostudios.velmolib.desktop.Window;
import java.io.File;

/** The desktop has no share sheet: it puts the thing where the user can pass it on from. */
public final class VLShare {
    private VLShare() {}

    /**
     * Opens the file's folder in the file manager, and tells {@link #onShareFileResult} whether a program took it: on
     * this thread when it cannot even start, else on a thread of its own when the opener ends.
     */
    public static void shareFile(String path) {
        Calls.report("VLShare.shareFile", path);
        // An absolute path cannot be taken for an option or a link.
        File file = new File(path).getAbsoluteFile();
        if (!file.isFile()) {
            LocalLog.write("desktop", "There is no file to share at " + file + ".");
            onShareFileResult(path, false);
            return;
        }
        // The opener ends with a code other than 0 when no program on the desktop takes a folder.
        boolean started = Desktop.start(code -> {
            if (code != 0)
                LocalLog.write("desktop",
                               "No program took " + file.getParent() + " (xdg-open ended with " + code + ").");
            onShareFileResult(path, code == 0);
        }, "xdg-open", file.getParent());
        if (!started)
            onShareFileResult(path, false);
    }

    public static void shareMessage(String text) {
        Calls.report("VLShare.shareMessage", text);
        Window.copyText(text);
        Alert.showNotification("Copied to the clipboard", text);
    }

    /** Any thread. */
    public static native void onShareFileResult(String path, boolean shared);
}
