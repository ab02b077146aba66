package com.pelvo.overseas.ad.entry.api;

import android.content.Context;
import com.pelvo.overseas.ad.api.IInterstitialAdListener;
import com.pelvo.overseas.ad.entry.impl.AdLoader;
import com.pelvo.overseas.ad.entry.impl.Format;
import com.pelvo.overseas.ad.entry.impl.InterstitialAd;

/** Loads one interstitial ad per {@code loadAd} and tells the listener on a callback thread. */
public final class InterstitialAdLoader extends AdLoader<IInterstitialAdListener, InterstitialAd> {
    public InterstitialAdLoader(Context context, String adUnitId, IInterstitialAdListener listener) {
        super(Format.INTERSTITIAL, context, adUnitId, listener, InterstitialAd::create,
                IInterstitialAdListener::onInterstitialAdLoaded, IInterstitialAdListener::onError);
    }
}
