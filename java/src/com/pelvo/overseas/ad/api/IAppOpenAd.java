package com.pelvo.overseas.ad.api;

import android.app.Activity;

/** A loaded app-open ad; {@code show} runs on the UI thread only. */
public interface IAppOpenAd {
    void registerAdListener(IAdListener listener);

    void show(Activity activity);

    void destroy();
}
