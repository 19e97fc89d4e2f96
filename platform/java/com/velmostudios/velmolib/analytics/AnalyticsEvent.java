package com.velmostudios.velmolib.analytics;

import com.velmostudios.velmolib.desktop.Calls;
import java.util.ArrayList;
import java.util.List;

/** Sent as its name followed by a "key=value" for each parameter, a text's value in double quotes. */
public final class AnalyticsEvent {
    private final List<String> words = new ArrayList<>();

    public AnalyticsEvent(String name) { words.add(name); }

    public void setParam(String key, boolean value) { words.add(key + "=" + value); }

    public void setParam(String key, int value) { words.add(key + "=" + value); }

    public void setParam(String key, double value) { words.add(key + "=" + value); }

    public void setParam(String key, String value) { words.add(key + "=\"" + value + "\""); }

    public void send() {
        Calls.report("AnalyticsEvent.send", words.toArray());
        Analytics.log(String.join(" ", words));
    }
}
