package com.velmostudios.velmolib.desktop;

/** The app's window, which the host owns. Engine thread only. */
public final class Window {
    private Window() {}

    public static native void minimise();

    /** Ends the app as closing its window does. */
    public static native void close();

    public static native void copyText(String text);
}
