package com.velmostudios.velmolib.remoteconfig;

import com.velmostudios.velmolib.desktop.Calls;
import com.velmostudios.velmolib.desktop.Desktop;
import com.velmostudios.velmolib.desktop.FlatJson;
import com.velmostudios.velmolib.desktop.LocalLog;
import java.io.File;
import java.io.IOException;
import java.math.BigDecimal;
import java.util.Map;

/**
 * The desktop's remote is "remote_config.json" in the writable folder, whose values lie over the defaults.
 * A value reads as any type; one that is no number reads as 0, and only "true" and "1" are true.
 */
public final class RemoteConfig {
    private static volatile Map<String, String> defaults = Map.of();
    private static volatile Map<String, String> fetched = Map.of();

    private RemoteConfig() {}

    public static void setup(boolean debugMode, String defaultsPath) {
        Calls.report("RemoteConfig.setup", debugMode, defaultsPath);
        Map<String, String> values = read(new File(defaultsPath));
        if (values != null)
            defaults = values;
        // As a phone starts with what it fetched last time; start-up then never races the fetch.
        fetch();
    }

    /** Completes on a thread of its own. A scripted answer is the outcome, or when empty holds the completion back. */
    public static void requestFetch() {
        String scripted = Calls.report("RemoteConfig.requestFetch");
        if ("".equals(scripted))
            return;
        Thread fetcher = new Thread("RemoteConfig") {
            @Override
            public void run() {
                remoteConfigDidFetch(scripted != null ? Boolean.parseBoolean(scripted) : fetch());
            }
        };
        fetcher.setDaemon(true);
        fetcher.start();
    }

    public static boolean hasKey(String key) {
        boolean known = fetched.containsKey(key) || defaults.containsKey(key);
        return Boolean.parseBoolean(Calls.answer(String.valueOf(known), "RemoteConfig.hasKey", key));
    }

    public static boolean getBoolean(String key) {
        String value = get("RemoteConfig.getBoolean", key);
        return value.equalsIgnoreCase("true") || value.equals("1");
    }

    public static long getLong(String key) {
        String value = get("RemoteConfig.getLong", key);
        try {
            return Long.parseLong(value);
        } catch (NumberFormatException error) {
            return (long)toDouble(value);
        }
    }

    public static double getDouble(String key) { return toDouble(get("RemoteConfig.getDouble", key)); }

    public static String getString(String key) { return get("RemoteConfig.getString", key); }

    private static String get(String call, String key) {
        return Calls.answer(fetched.getOrDefault(key, defaults.getOrDefault(key, "")), call, key);
    }

    private static double toDouble(String value) {
        try {
            return new BigDecimal(value).doubleValue();
        } catch (NumberFormatException error) {
            return 0;
        }
    }

    /** A file that cannot be read fails the fetch and leaves the values as they were. */
    private static synchronized boolean fetch() {
        File file = Desktop.writableFile("remote_config.json");
        Map<String, String> values = file.exists() ? read(file) : Map.of();
        if (values != null)
            fetched = values;
        return values != null;
    }

    private static Map<String, String> read(File file) {
        try {
            return FlatJson.read(file);
        } catch (IOException error) {
            LocalLog.write("remote-config", "Could not read \"" + file + "\": " + error.getMessage());
            return null;
        }
    }

    public static native void remoteConfigDidFetch(boolean success);
}
