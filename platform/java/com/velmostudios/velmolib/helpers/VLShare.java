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

    /** Opens the file's folder in the file manager. */
    public static void shareFile(String path) {
        Calls.report("VLShare.shareFile", path);
        // An absolute path cannot be taken for an option or a link.
        File file = new File(path).getAbsoluteFile();
        if (file.isFile())
            Desktop.start("xdg-open", file.getParent());
        else
            LocalLog.write("desktop", "There is no file to share at " + file + ".");
    }

    public static void shareMessage(String text) {
        Calls.report("VLShare.shareMessage", text);
        Window.copyText(text);
        Alert.showNotification("Copied to the clipboard", text);
    }
}
