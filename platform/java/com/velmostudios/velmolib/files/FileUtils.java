package com.velmostudios.velmolib.files;

import com.velmostudios.velmolib.desktop.Calls;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;

public final class FileUtils {
    private static final String SOUND_NAME = ".*\\.(wav|aiff?|flac|ogg|mp3)";
    private static final int MAX_DEPTH = 8;

    private FileUtils() {}

    /** The audio files below the user's music folder, joined by ";". */
    public static String getDeviceSoundsPaths() {
        String scripted = Calls.report("FileUtils.getDeviceSoundsPaths");
        if (scripted != null)
            return scripted;
        List<String> paths = new ArrayList<>();
        collect(musicFolder(), MAX_DEPTH, paths);
        return String.join(";", paths);
    }

    private static void collect(File folder, int depth, List<String> paths) {
        File[] entries = folder.listFiles();
        if (entries == null || depth == 0)
            return;
        Arrays.sort(entries);
        for (File entry : entries) {
            // A ";" in a name would cut its path in two.
            if (entry.isHidden() || entry.getName().contains(";"))
                continue;
            if (entry.isDirectory())
                collect(entry, depth - 1, paths);
            else if (entry.getName().toLowerCase(Locale.ROOT).matches(SOUND_NAME))
                paths.add(entry.getAbsolutePath());
        }
    }

    private static File musicFolder() {
        String home = System.getenv().getOrDefault("HOME", System.getProperty("user.home"));
        String config = System.getenv().getOrDefault("XDG_CONFIG_HOME", home + "/.config");
        String prefix = "XDG_MUSIC_DIR=";
        try {
            for (String line : Files.readAllLines(new File(config, "user-dirs.dirs").toPath())) {
                if (line.startsWith(prefix))
                    return new File(line.substring(prefix.length()).replace("\"", "").replace("$HOME", home));
            }
        } catch (IOException error) {
            // The user has not named one.
        }
        return new File(home, "Music");
    }
}
