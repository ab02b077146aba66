package com.pelvo.overseas.ad.entry.impl;

import android.app.Activity;
import com.pelvo.overseas.ad.api.IAdListener;
import com.pelvo.overseas.ad.api.IInterstitialAd;

/** A loaded interstitial ad. */
public final class InterstitialAd extends LoadedAd implements IInterstitialAd {
    private InterstitialAd(String name) {
        super(Format.INTERSTITIAL, name);
    }

    public static InterstitialAd create(String name) {
        return new InterstitialAd(name);
    }

    @Override
    public void registerAdListener(IAdListener listener) {
        attachListener("registerAdListener", listener);
    }

    @Override
    public void show(Activity activity) {
        beginShow(activity);
        if (!isDestroyed()) {
            playShowing(() -> {});
        }
    }
}
