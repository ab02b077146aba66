package com.busgame.standins;

import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.List;

/**
 * The record of every call that the game made into the stand-ins, and of every callback that they made
 * into the game (those start with "-> "), in order, with the thread each ran on. Entries read like
 * {@code InterstitialAdLoader.loadAd(adUnitId="abc", mediaReqId=null)}: strings quoted, Java null bare.
 * A long desktop session keeps the newest {@link #CAPACITY} entries at most.
 */
public final class Journal {
    public static final int CAPACITY = 100_000;

    private static final List<String> calls = new ArrayList<>();
    private static final List<String> threads = new ArrayList<>();

    private Journal() {}

    /** Records {@code call(name=value, ...)}; {@code namesAndValues} alternates names and values. */
    public static void call(String call, Object... namesAndValues) {
        add(describe(call, namesAndValues));
    }

    /** {@code name(name=value, ...)} with each value rendered as the journal renders it. */
    public static String describe(String name, Object... namesAndValues) {
        final StringBuilder text = new StringBuilder(name).append('(');
        for (int i = 0; i + 1 < namesAndValues.length; i += 2) {
            if (i > 0) {
                text.append(", ");
            }
            text.append(namesAndValues[i]).append('=').append(render(namesAndValues[i + 1]));
        }
        return text.append(')').toString();
    }

    /** Records a callback into the game. */
    public static void callback(String call, Object... namesAndValues) {
        call("-> " + call, namesAndValues);
    }

    public static synchronized void add(String entry) {
        if (calls.size() == CAPACITY) {
            calls.subList(0, CAPACITY / 10).clear();
            threads.subList(0, CAPACITY / 10).clear();
        }
        calls.add(entry);
        threads.add(Thread.currentThread().getName());
    }

    public static synchronized int size() {
        return calls.size();
    }

    public static synchronized String entry(int index) {
        return calls.get(index);
    }

    public static synchronized String thread(int index) {
        return threads.get(index);
    }

    public static synchronized String text() {
        return String.join("\n", calls);
    }

    /** Index of the first entry at or after {@code from} that starts with {@code prefix}, or -1. */
    public static synchronized int indexOf(String prefix, int from) {
        for (int i = Math.max(0, from); i < calls.size(); ++i) {
            if (calls.get(i).startsWith(prefix)) {
                return i;
            }
        }
        return -1;
    }

    public static synchronized int count(String prefix) {
        int count = 0;
        for (String call : calls) {
            if (call.startsWith(prefix)) {
                ++count;
            }
        }
        return count;
    }

    public static synchronized void clear() {
        calls.clear();
        threads.clear();
    }

    /** Java null bare, strings quoted and escaped, proxies by their interfaces, our objects by toString. */
    public static String render(Object value) {
        if (value == null) {
            return "null";
        }
        if (value instanceof String text) {
            return quote(text);
        }
        if (value instanceof Number || value instanceof Boolean) {
            return value.toString();
        }
        final Class<?> type = value.getClass();
        if (Proxy.isProxyClass(type)) {
            final List<String> names = new ArrayList<>();
            for (Class<?> implemented : type.getInterfaces()) {
                names.add(implemented.getSimpleName());
            }
            return String.join("+", names);
        }
        final String typeName = type.getName();
        if (typeName.startsWith("android.") || typeName.startsWith("com.pelvo.")
                || typeName.startsWith("com.busgame.") || typeName.startsWith("com.google.android.")) {
            return value.toString();
        }
        return type.getSimpleName();
    }

    private static String quote(String text) {
        final StringBuilder quoted = new StringBuilder("\"");
        for (char c : text.toCharArray()) {
            switch (c) {
                case '"' -> quoted.append("\\\"");
                case '\\' -> quoted.append("\\\\");
                case '\n' -> quoted.append("\\n");
                case '\t' -> quoted.append("\\t");
                default -> quoted.append(c);
            }
        }
        return quoted.append('"').toString();
    }
}
