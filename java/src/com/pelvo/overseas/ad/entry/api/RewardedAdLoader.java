package com.pelvo.overseas.ad.entry.api;

import android.content.Context;
import com.pelvo.overseas.ad.api.IRewardedAdListener;
import com.pelvo.overseas.ad.entry.impl.AdLoader;
import com.pelvo.overseas.ad.entry.impl.Format;
import com.pelvo.overseas.ad.entry.impl.RewardedAd;

/** Loads one rewarded ad per {@code loadAd} and tells the listener on a callback thread. */
public final class RewardedAdLoader extends AdLoader<IRewardedAdListener, RewardedAd> {
    public RewardedAdLoader(Context context, String adUnitId, IRewardedAdListener listener) {
        super(Format.REWARDED, context, adUnitId, listener, RewardedAd::create,
                IRewardedAdListener::onRewardedAdLoaded, IRewardedAdListener::onError);
    }
}
