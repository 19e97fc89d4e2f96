package com.velmostudios.velmolib.desktop;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.time.Instant;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.Semaphore;

/**
 * Where breadcrumbs, reports and analytics end: "logs/korvo.log" in the writable folder, and one older file beside it.
 * A thread of its own does the writing, so no caller waits for the disk.
 */
public final class LocalLog {
    private static final long MAX_FILE_BYTES = 256 * 1024;
    private static final int MAX_LINE_CHARS = 2000;
    private static final int MAX_WAITING_LINES = 4096;

    private record Line(long time, String kind, String text) {}

    private static final BlockingQueue<Line> waiting = new ArrayBlockingQueue<>(MAX_WAITING_LINES);
    private static final Semaphore arrived = new Semaphore(0);

    static {
        Thread writer = new Thread("LocalLog") {
            @Override
            public void run() {
                while (true) {
                    arrived.acquireUninterruptibly();
                    arrived.drainPermits();
                    flush();
                }
            }
        };
        writer.setDaemon(true);
        writer.start();
    }

    private LocalLog() {}

    /** Any thread. A line that finds the queue full is dropped. */
    public static void write(String kind, String text) {
        if (waiting.offer(new Line(System.currentTimeMillis(), kind, text)))
            arrived.release();
    }

    /** Returns when everything written so far is in the file. */
    public static synchronized void flush() {
        List<Line> lines = new ArrayList<>();
        waiting.drainTo(lines);
        File file = Desktop.writableFile("logs/korvo.log");
        try {
            for (int next = 0; next < lines.size();)
                next = append(file, lines, next);
        } catch (IOException error) {
            // There is nowhere left to report that the log cannot be written.
        }
    }

    /** Appends lines from {@code first} on until the file is full, and returns the index of the next one. */
    private static int append(File file, List<Line> lines, int first) throws IOException {
        file.getParentFile().mkdir();
        if (file.length() >= MAX_FILE_BYTES && !file.renameTo(new File(file.getPath() + ".1")))
            return lines.size();
        int next = first;
        try (OutputStream out = new FileOutputStream(file, true)) {
            for (long size = file.length(); next < lines.size() && size < MAX_FILE_BYTES; next++) {
                byte[] bytes = format(lines.get(next)).getBytes(StandardCharsets.UTF_8);
                out.write(bytes);
                size += bytes.length;
            }
        }
        return next;
    }

    private static String format(Line line) {
        String text = line.text().substring(0, Math.min(line.text().length(), MAX_LINE_CHARS));
        return Instant.ofEpochMilli(line.time()) + " " + line.kind() + " " + text.replace('\n', ' ') + "\n";
    }
}
