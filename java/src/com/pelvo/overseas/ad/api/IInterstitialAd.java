package com.pelvo.overseas.ad.api;

import android.app.Activity;

/** A loaded interstitial ad; {@code show} runs on the UI thread only. */
public interface IInterstitialAd {
    void registerAdListener(IAdListener listener);

    void show(Activity activity);

    void destroy();
}
