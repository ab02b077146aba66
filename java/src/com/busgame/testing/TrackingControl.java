package com.busgame.testing;

import com.pardixon.commontool.CommonTool;
import com.tellix.farq.track.TrackApiHelper;
import com.tellix.track.TrackUtils;

/**
 * Control of the tracking SDK's region and of the common-tool class's device facts. The tracking
 * calls themselves are journaled ("TrackUtils.trackAdExposeRevenue(...)") and can be made to fail.
 */
public final class TrackingControl {
    public static final String DEFAULT_REGION = TrackApiHelper.DEFAULT_REGION;

    private TrackingControl() {}

    /** The region that getRegion reports (null allowed). */
    public static void setRegion(String region) {
        TrackApiHelper.INSTANCE.script(region, null);
    }

    /** getRegion throws an IllegalStateException with this message. */
    public static void failRegion(String message) {
        TrackApiHelper.INSTANCE.script(null, message == null ? "region unavailable" : message);
    }

    /** Every TrackUtils call throws an IllegalStateException with this message; null restores them. */
    public static void failTracking(String message) {
        TrackUtils.scriptFailure(message);
    }

    public static void setDeviceFacts(String userAgent, String sdkVersion, String systemModel) {
        CommonTool.script(userAgent, sdkVersion, systemModel);
    }
}
