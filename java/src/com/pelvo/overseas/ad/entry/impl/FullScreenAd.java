package com.pelvo.overseas.ad.entry.impl;

import android.app.Activity;
import com.pelvo.overseas.ad.api.IAdListener;

/** What the app-open and interstitial ads share: a listener call and a show that plays out by itself. */
public abstract class FullScreenAd extends LoadedAd {
    protected FullScreenAd(Format format, String name) {
        super(format, name);
    }

    public void registerAdListener(IAdListener listener) {
        attachListener("registerAdListener", listener);
    }

    public void show(Activity activity) {
        beginShow(activity);
        if (!isDestroyed()) {
            playShowing(() -> {});
        }
    }
}
