package com.velmostudios.velmolib.desktop;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.util.HashMap;
import java.util.Map;

/** Reads a file that holds one JSON object of texts, numbers and truth values. */
public final class FlatJson {
    /** The most that a JSON file of the app may hold, as on the native side. */
    private static final long MAX_BYTES = 64L << 20;

    private final String text;
    private int position;

    private FlatJson(String text) {
        this.text = text;
        position = text.startsWith("\uFEFF") ? 1 : 0;
    }

    /**
     * @return every value as text, less the members that are null
     * @throws IOException when the file cannot be read, is larger than any of the app's, or holds anything else
     */
    public static Map<String, String> read(File file) throws IOException {
        if (Files.size(file.toPath()) > MAX_BYTES)
            throw new IOException("it is larger than " + (MAX_BYTES >> 20) + " MiB");
        return new FlatJson(Files.readString(file.toPath())).object();
    }

    private Map<String, String> object() throws IOException {
        Map<String, String> members = new HashMap<>();
        expect('{');
        if (!accept('}')) {
            do {
                expect('"');
                String key = restOfString();
                expect(':');
                String value = accept('"') ? restOfString() : literal();
                if (value != null)
                    members.putIfAbsent(key, value);
            } while (accept(','));
            expect('}');
        }
        skipSpace();
        if (position < text.length())
            throw unexpected();
        return members;
    }

    private String restOfString() throws IOException {
        StringBuilder string = new StringBuilder();
        for (char character = next(); character != '"'; character = next())
            string.append(character == '\\' ? escaped() : character);
        return string.toString();
    }

    private char escaped() throws IOException {
        char letter = next();
        if (letter != 'u')
            return "\"\\/\b\f\n\r\t".charAt(require("\"\\/bfnrt".indexOf(letter)));
        int code = 0;
        for (int i = 0; i < 4; i++)
            code = code * 16 + require(Character.digit(next(), 16));
        return (char)code;
    }

    private String literal() throws IOException {
        int start = position;
        while (position < text.length() && ",} \t\r\n".indexOf(text.charAt(position)) < 0)
            position++;
        String word = text.substring(start, position);
        if (word.equals("null"))
            return null;
        try {
            if (!word.equals("true") && !word.equals("false"))
                Double.parseDouble(word);
            return word;
        } catch (NumberFormatException error) {
            throw unexpected();
        }
    }

    private void skipSpace() {
        while (position < text.length() && Character.isWhitespace(text.charAt(position)))
            position++;
    }

    private boolean accept(char wanted) {
        skipSpace();
        boolean found = position < text.length() && text.charAt(position) == wanted;
        if (found)
            position++;
        return found;
    }

    private void expect(char wanted) throws IOException {
        if (!accept(wanted))
            throw unexpected();
    }

    private char next() throws IOException {
        if (position == text.length())
            throw unexpected();
        return text.charAt(position++);
    }

    private int require(int index) throws IOException {
        if (index < 0)
            throw unexpected();
        return index;
    }

    private IOException unexpected() { return new IOException("not a flat JSON object, at character " + position); }
}
