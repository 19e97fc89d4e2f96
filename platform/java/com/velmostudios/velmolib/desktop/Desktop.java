package com.velmostudios.velmolib.desktop;

import java.io.File;
import java.io.IOException;
import java.util.Locale;

/** What the Java side knows of the desktop that it runs on. */
public final class Desktop {
    private static volatile File writableFolder;
    private static volatile File assetFolder;

    private Desktop() {}

    public static void setFolders(String writable, String assets) {
        writableFolder = new File(writable);
        assetFolder = new File(assets);
    }

    public static File writableFile(String name) { return new File(writableFolder, name); }

    /** An absolute path stands for itself. */
    public static File asset(String path) {
        File file = new File(path);
        return file.isAbsolute() ? file : new File(assetFolder, path);
    }

    /** Opens an http or https link in the browser, and refuses any other. */
    public static boolean openLink(String link) {
        String lowered = link.toLowerCase(Locale.ROOT);
        if (lowered.startsWith("http://") || lowered.startsWith("https://"))
            return start("xdg-open", link);
        LocalLog.write("desktop", "Refused to open a link that is not http or https.");
        return false;
    }

    /** Starts a program with exactly these arguments, never through a shell, and does not wait for it. */
    public static boolean start(String... command) {
        if (Calls.report("Desktop.start", (Object[])command) != null)
            return true;
        try {
            new ProcessBuilder(command)
                .redirectOutput(ProcessBuilder.Redirect.DISCARD)
                .redirectError(ProcessBuilder.Redirect.DISCARD)
                .start();
            return true;
        } catch (IOException error) {
            LocalLog.write("desktop", "Could not start " + command[0] + ": " + error.getMessage());
            return false;
        }
    }
}
