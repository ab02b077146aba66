package com.pelvo.overseas.ad.entry.impl;

import com.pelvo.overseas.ad.api.IInterstitialAd;

/** A loaded interstitial ad. */
public final class InterstitialAd extends FullScreenAd implements IInterstitialAd {
    private InterstitialAd(String name) {
        super(Format.INTERSTITIAL, name);
    }

    public static InterstitialAd create(String name) {
        return new InterstitialAd(name);
    }
}
