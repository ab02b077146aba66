package com.tellix.track;

import com.busgame.standins.Journal;

/** The phone maker's tracking SDK: it records what it is told, from any thread, and answers nothing. */
public final class TrackUtils {
    private TrackUtils() {}

    public static void trackGameLevelStart(String appId, String gaid, String level) {
        Journal.call("TrackUtils.trackGameLevelStart", "appId", appId, "gaid", gaid, "level", level);
    }

    public static void trackGameLevelSuccessful(String appId, String gaid, String level) {
        Journal.call("TrackUtils.trackGameLevelSuccessful", "appId", appId, "gaid", gaid, "level", level);
    }

    public static void trackGameLevelFailed(String appId, String gaid, String level) {
        Journal.call("TrackUtils.trackGameLevelFailed", "appId", appId, "gaid", gaid, "level", level);
    }

    public static void trackAdExposeRevenue(String appId, String gaid, int revenue, String currency,
            String format, String placement, String adSdk) {
        Journal.call("TrackUtils.trackAdExposeRevenue", "appId", appId, "gaid", gaid, "revenue", revenue,
                "currency", currency, "format", format, "placement", placement, "adSdk", adSdk);
    }
}
