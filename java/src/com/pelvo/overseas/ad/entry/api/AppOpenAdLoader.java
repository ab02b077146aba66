package com.pelvo.overseas.ad.entry.api;

import android.content.Context;
import com.pelvo.overseas.ad.api.IAppOpenAdListener;
import com.pelvo.overseas.ad.entry.impl.AdLoader;
import com.pelvo.overseas.ad.entry.impl.Format;
import com.pelvo.overseas.ad.entry.impl.AppOpenAd;

/** Loads one app-open ad per {@code loadAd} and tells the listener on a callback thread. */
public final class AppOpenAdLoader extends AdLoader<IAppOpenAdListener, AppOpenAd> {
    public AppOpenAdLoader(Context context, String adUnitId, IAppOpenAdListener listener) {
        super(Format.APP_OPEN, context, adUnitId, listener, AppOpenAd::create,
                IAppOpenAdListener::onAppOpenAdLoaded, IAppOpenAdListener::onError);
    }
}
