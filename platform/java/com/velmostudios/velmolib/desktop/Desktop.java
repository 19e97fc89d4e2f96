package com.velmostudios.velmolib.desktop;

import java.io.File;
import java.io.IOException;
import java.util.Locale;
import java.util.function.IntConsumer;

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
    public static boolean start(String... command) { return start(null, command); }

    /**
     * Starts a program as {@link #start(String...)} does, and hands its exit code to {@code exited} on a thread of its
     * own once it ends. A scripted answer is the exit code, an empty one 0.
     *
     * @return false, without calling {@code exited}, when the program could not be started
     */
    public static boolean start(IntConsumer exited, String... command) {
        String scripted = Calls.report("Desktop.start", (Object[])command);
        if (scripted != null) {
            if (exited != null)
                exited.accept(scripted.isEmpty() ? 0 : Integer.parseInt(scripted));
            return true;
        }
        Process process;
        try {
            process = new ProcessBuilder(command)
                          .redirectOutput(ProcessBuilder.Redirect.DISCARD)
                          .redirectError(ProcessBuilder.Redirect.DISCARD)
                          .start();
        } catch (IOException error) {
            LocalLog.write("desktop", "Could not start " + command[0] + ": " + error.getMessage());
            return false;
        }
        if (exited != null)
            process.onExit().thenAccept(ended -> exited.accept(ended.exitValue()));
        return true;
    }
}
