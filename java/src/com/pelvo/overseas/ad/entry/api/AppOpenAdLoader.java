package com.pelvo.overseas.ad.entry.api;

import android.content.Context;
import com.busgame.standins.Journal;
import com.pelvo.overseas.ad.api.IErrorResult;
import com.pelvo.overseas.ad.api.IAppOpenAd;
import com.pelvo.overseas.ad.api.IAppOpenAdListener;
import com.pelvo.overseas.ad.entry.impl.AdLoader;
import com.pelvo.overseas.ad.entry.impl.Format;
import com.pelvo.overseas.ad.entry.impl.LoadedAd;
import com.pelvo.overseas.ad.entry.impl.AppOpenAd;

/** Loads one app-open ad per {@code loadAd} and tells the listener on a callback thread. */
public final class AppOpenAdLoader extends AdLoader {
    private final IAppOpenAdListener listener;

    public AppOpenAdLoader(Context context, String adUnitId, IAppOpenAdListener listener) {
        super(Format.APP_OPEN, "AppOpenAdLoader", context, adUnitId, listener);
        this.listener = listener;
    }

    @Override
    protected LoadedAd createAd(String adName) {
        return AppOpenAd.create(adName);
    }

    @Override
    protected void onLoaded(LoadedAd ad) {
        Journal.callback("IAppOpenAdListener.onAppOpenAdLoaded", "iAppOpenAd", ad);
        listener.onAppOpenAdLoaded((IAppOpenAd) ad);
    }

    @Override
    protected void onError(IErrorResult error) {
        Journal.callback("IAppOpenAdListener.onError", "iErrorResult", error);
        listener.onError(error);
    }
}
