package com.pelvo.overseas.ad.entry.impl;

/** How one load ends. */
public final class Outcome {
    public enum Kind { LOADED, ERROR, NULL_ERROR, THROW, NO_ANSWER }

    public static final int NO_FILL_CODE = 3;
    public static final String NO_FILL_MESSAGE = "no fill";

    public final Kind kind;
    public final int code;
    public final String message;

    private Outcome(Kind kind, int code, String message) {
        this.kind = kind;
        this.code = code;
        this.message = message;
    }

    public static Outcome loaded() {
        return new Outcome(Kind.LOADED, 0, null);
    }

    public static Outcome error(int code, String message) {
        return new Outcome(Kind.ERROR, code, message);
    }

    public static Outcome nullError() {
        return new Outcome(Kind.NULL_ERROR, 0, null);
    }

    public static Outcome thrown(String message) {
        return new Outcome(Kind.THROW, 0, message);
    }

    public static Outcome noAnswer() {
        return new Outcome(Kind.NO_ANSWER, 0, null);
    }
}
