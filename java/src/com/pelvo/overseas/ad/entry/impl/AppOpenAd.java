package com.pelvo.overseas.ad.entry.impl;

import com.pelvo.overseas.ad.api.IAppOpenAd;

/** A loaded app-open ad. */
public final class AppOpenAd extends FullScreenAd implements IAppOpenAd {
    private AppOpenAd(String name) {
        super(Format.APP_OPEN, name);
    }

    public static AppOpenAd create(String name) {
        return new AppOpenAd(name);
    }
}
