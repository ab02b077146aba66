package com.busgame.standins;

import java.util.ArrayList;
import java.util.List;

/**
 * Throwables that escaped a task on a stand-in thread (the UI thread, an SDK worker). On a phone each
 * of these would crash the app, so a test reads them and fails when there is any.
 */
public final class Failures {
    private static final List<String> failures = new ArrayList<>();

    private Failures() {}

    public static void record(Throwable failure) {
        final String text = Thread.currentThread().getName() + ": " + failure;
        synchronized (Failures.class) {
            failures.add(text);
        }
        System.err.println("stand-in thread failure on " + text);
    }

    public static synchronized int count() {
        return failures.size();
    }

    public static synchronized String text() {
        return String.join("\n", failures);
    }

    public static synchronized void clear() {
        failures.clear();
    }
}
