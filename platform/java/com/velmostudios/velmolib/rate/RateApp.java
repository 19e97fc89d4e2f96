package com.velmostudios.velmolib.rate;

import com.velmostudios.velmolib.app.Application;
import com.velmostudios.velmolib.desktop.Calls;
import com.velmostudios.velmolib.desktop.Desktop;

public final class RateApp {
    private static final String STORE_PAGE = "https://play.google.com/store/apps/details?id=";

    private RateApp() {}

    /** Opens the app's store page in the browser. */
    public static void rate() {
        Calls.report("RateApp.rate");
        Desktop.openLink(STORE_PAGE + Application.getPackageName());
    }
}
