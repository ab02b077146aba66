package com.pelvo.overseas.ad.entry.api;

import android.content.Context;
import com.busgame.standins.Journal;
import com.pelvo.overseas.ad.api.IErrorResult;
import com.pelvo.overseas.ad.api.IRewardedAd;
import com.pelvo.overseas.ad.api.IRewardedAdListener;
import com.pelvo.overseas.ad.entry.impl.AdLoader;
import com.pelvo.overseas.ad.entry.impl.Format;
import com.pelvo.overseas.ad.entry.impl.LoadedAd;
import com.pelvo.overseas.ad.entry.impl.RewardedAd;

/** Loads one rewarded ad per {@code loadAd} and tells the listener on a callback thread. */
public final class RewardedAdLoader extends AdLoader {
    private final IRewardedAdListener listener;

    public RewardedAdLoader(Context context, String adUnitId, IRewardedAdListener listener) {
        super(Format.REWARDED, "RewardedAdLoader", context, adUnitId, listener);
        this.listener = listener;
    }

    @Override
    protected LoadedAd createAd(String adName) {
        return RewardedAd.create(adName);
    }

    @Override
    protected void onLoaded(LoadedAd ad) {
        Journal.callback("IRewardedAdListener.onRewardedAdLoaded", "iRewardedAd", ad);
        listener.onRewardedAdLoaded((IRewardedAd) ad);
    }

    @Override
    protected void onError(IErrorResult error) {
        Journal.callback("IRewardedAdListener.onError", "iErrorResult", error);
        listener.onError(error);
    }
}
