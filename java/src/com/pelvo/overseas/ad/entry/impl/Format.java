package com.pelvo.overseas.ad.entry.impl;

/** The SDK's four ad formats, each with the key the test control names it by. */
public enum Format {
    APP_OPEN("appopen", "AppOpenAd"),
    INTERSTITIAL("interstitial", "InterstitialAd"),
    REWARDED("rewarded", "RewardedAd"),
    TEMPLATE("template", "TemplateAd");

    public final String key;
    public final String adName;

    Format(String key, String adName) {
        this.key = key;
        this.adName = adName;
    }

    public static Format byKey(String key) {
        for (Format format : values()) {
            if (format.key.equals(key)) {
                return format;
            }
        }
        throw new IllegalArgumentException("no ad format \"" + key + "\"; use appopen, interstitial, rewarded or template");
    }
}
