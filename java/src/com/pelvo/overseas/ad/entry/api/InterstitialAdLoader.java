package com.pelvo.overseas.ad.entry.api;

import android.content.Context;
import com.busgame.standins.Journal;
import com.pelvo.overseas.ad.api.IErrorResult;
import com.pelvo.overseas.ad.api.IInterstitialAd;
import com.pelvo.overseas.ad.api.IInterstitialAdListener;
import com.pelvo.overseas.ad.entry.impl.AdLoader;
import com.pelvo.overseas.ad.entry.impl.Format;
import com.pelvo.overseas.ad.entry.impl.LoadedAd;
import com.pelvo.overseas.ad.entry.impl.InterstitialAd;

/** Loads one interstitial ad per {@code loadAd} and tells the listener on a callback thread. */
public final class InterstitialAdLoader extends AdLoader {
    private final IInterstitialAdListener listener;

    public InterstitialAdLoader(Context context, String adUnitId, IInterstitialAdListener listener) {
        super(Format.INTERSTITIAL, "InterstitialAdLoader", context, adUnitId, listener);
        this.listener = listener;
    }

    @Override
    protected LoadedAd createAd(String adName) {
        return InterstitialAd.create(adName);
    }

    @Override
    protected void onLoaded(LoadedAd ad) {
        Journal.callback("IInterstitialAdListener.onInterstitialAdLoaded", "iInterstitialAd", ad);
        listener.onInterstitialAdLoaded((IInterstitialAd) ad);
    }

    @Override
    protected void onError(IErrorResult error) {
        Journal.callback("IInterstitialAdListener.onError", "iErrorResult", error);
        listener.onError(error);
    }
}
