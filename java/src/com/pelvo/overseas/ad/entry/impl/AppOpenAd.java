package com.pelvo.overseas.ad.entry.impl;

import android.app.Activity;
import com.pelvo.overseas.ad.api.IAdListener;
import com.pelvo.overseas.ad.api.IAppOpenAd;

/** A loaded app-open ad. */
public final class AppOpenAd extends LoadedAd implements IAppOpenAd {
    private AppOpenAd(String name) {
        super(Format.APP_OPEN, name);
    }

    public static AppOpenAd create(String name) {
        return new AppOpenAd(name);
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
