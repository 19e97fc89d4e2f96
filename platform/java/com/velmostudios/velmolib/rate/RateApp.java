package com.velmostudios.velmolib.rate;

import com.velmostudios.velmolib.desktop.Calls;
import com.velmostudios.velmolib.desktop.Desktop;

public final class RateApp {
    private RateApp() {}

    /** Opens the app's store page in the browser. */
    public static void rate() {
        Calls.report("RateApp.rate");
        Desktop.openLink(System.getProperty("korvo.storePage", ""));
    }
}
