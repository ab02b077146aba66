package com.tellix.track;

import com.busgame.standins.Journal;

/**
 * The phone maker's tracking SDK: it records what it is told, from any thread, and answers nothing.
 * A test can make every call throw, as a broken SDK build on a device would.
 */
public final class TrackUtils {
    private static volatile String failure;

    private TrackUtils() {}

    /** Every tracking call throws an IllegalStateException with this message; null restores them. */
    public static void scriptFailure(String message) {
        failure = message;
    }

    private static void call(String method, Object... namesAndValues) {
        Journal.call(method, namesAndValues);
        String message = failure;
        if (message != null) throw new IllegalStateException(message);
    }

    public static void trackGameLevelStart(String appId, String gaid, String level) {
        call("TrackUtils.trackGameLevelStart", "appId", appId, "gaid", gaid, "level", level);
    }

    public static void trackGameLevelSuccessful(String appId, String gaid, String level) {
        call("TrackUtils.trackGameLevelSuccessful", "appId", appId, "gaid", gaid, "level", level);
    }

    public static void trackGameLevelFailed(String appId, String gaid, String level) {
        call("TrackUtils.trackGameLevelFailed", "appId", appId, "gaid", gaid, "level", level);
    }

    public static void trackAdExposeRevenue(String appId, String gaid, int revenue, String currency,
            String format, String placement, String adSdk) {
        call("TrackUtils.trackAdExposeRevenue", "appId", appId, "gaid", gaid, "revenue", revenue,
                "currency", currency, "format", format, "placement", placement, "adSdk", adSdk);
    }
}
