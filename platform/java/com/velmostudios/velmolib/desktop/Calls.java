package com.velmostudios.velmolib.desktop;

/** Lets a test see the calls that reach the Java side and script their answers. Idle in the app. */
public final class Calls {
    private static volatile boolean observed;

    private Calls() {}

    /**
     * Every method that the native side calls reports itself first, as "Class.method".
     *
     * @return the scripted answer, which replaces what the desktop would do, or null
     */
    public static String report(String call, Object... arguments) {
        if (!observed)
            return null;
        String[] texts = new String[arguments.length];
        for (int i = 0; i < texts.length; i++)
            texts[i] = String.valueOf(arguments[i]);
        return observe(call, texts);
    }

    /** The scripted answer to a call that returns a text, or else {@code actual}. */
    public static String answer(String actual, String call, Object... arguments) {
        String scripted = report(call, arguments);
        return scripted != null ? scripted : actual;
    }

    static void startObserving() { observed = true; }

    private static native String observe(String call, String[] arguments);
}
