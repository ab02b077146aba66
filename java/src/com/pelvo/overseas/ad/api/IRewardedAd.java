package com.pelvo.overseas.ad.api;

import android.app.Activity;

/** A loaded rewarded ad; {@code show} runs on the UI thread only and answers through its callback. */
public interface IRewardedAd {
    void registerAdListener(IAdListener listener);

    void show(Activity activity, IRewardCallback callback);

    void destroy();
}
