package com.pardixon.commontool;

import android.content.Context;
import com.busgame.standins.Journal;
import com.google.android.gms.ads.identifier.AdvertisingIdClient;

/**
 * Device facts for the ad exchange. The advertising id is the one the advertising-id client reports;
 * the other values are scripted through {@link com.busgame.testing.TrackingControl}.
 */
public final class CommonTool {
    public static final String DEFAULT_USER_AGENT =
            "Mozilla/5.0 (Linux; Android 13; PV2301 Build/TP1A.220624.014; wv) AppleWebKit/537.36 "
                    + "(KHTML, like Gecko) Version/4.0 Chrome/120.0.6099.230 Mobile Safari/537.36";
    public static final String DEFAULT_SDK_VERSION = "13";
    public static final String DEFAULT_SYSTEM_MODEL = "PV2301";

    private static String userAgent = DEFAULT_USER_AGENT;
    private static String sdkVersion = DEFAULT_SDK_VERSION;
    private static String systemModel = DEFAULT_SYSTEM_MODEL;

    private CommonTool() {}

    public static String getGAID(Context context) {
        Journal.call("CommonTool.getGAID", "context", context);
        return AdvertisingIdClient.currentId();
    }

    public static synchronized String GetUserAgent() {
        Journal.call("CommonTool.GetUserAgent");
        return userAgent;
    }

    public static synchronized String getSDKVersion() {
        Journal.call("CommonTool.getSDKVersion");
        return sdkVersion;
    }

    public static synchronized String getSystemModel() {
        Journal.call("CommonTool.getSystemModel");
        return systemModel;
    }

    /** The stand-in's script; use {@link com.busgame.testing.TrackingControl}. */
    public static synchronized void script(String nextUserAgent, String nextSdkVersion, String nextModel) {
        userAgent = nextUserAgent;
        sdkVersion = nextSdkVersion;
        systemModel = nextModel;
    }
}
