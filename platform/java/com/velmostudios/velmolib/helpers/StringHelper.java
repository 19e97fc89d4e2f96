package com.velmostudios.velmolib.helpers;

import com.velmostudios.velmolib.desktop.Calls;
import java.util.Locale;

/** Case mapping that is the same in every locale. */
public final class StringHelper {
    private StringHelper() {}

    public static String toLower(String text) {
        return Calls.answer(text.toLowerCase(Locale.ROOT), "StringHelper.toLower", text);
    }

    public static String toUpper(String text) {
        return Calls.answer(text.toUpperCase(Locale.ROOT), "StringHelper.toUpper", text);
    }
}
