package com.tellix.farq.track;

import com.busgame.standins.Journal;

/**
 * The tracking SDK's helper object (a singleton in {@code INSTANCE}). Its region is scripted through
 * {@link com.busgame.testing.TrackingControl}: a code, null, or a failure.
 */
public final class TrackApiHelper {
    public static final String DEFAULT_REGION = "IN";
    public static final TrackApiHelper INSTANCE = new TrackApiHelper();

    private String region = DEFAULT_REGION;
    private String failure;

    private TrackApiHelper() {}

    public String getRegion() {
        Journal.call("TrackApiHelper.getRegion");
        synchronized (this) {
            if (failure != null) {
                throw new IllegalStateException(failure);
            }
            return region;
        }
    }

    /** The stand-in's script; a non-null {@code failureMessage} makes {@code getRegion} throw. */
    public synchronized void script(String nextRegion, String failureMessage) {
        region = nextRegion;
        failure = failureMessage;
    }

    @Override
    public String toString() {
        return "TrackApiHelper";
    }
}
