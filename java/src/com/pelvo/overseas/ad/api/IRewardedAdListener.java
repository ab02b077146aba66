package com.pelvo.overseas.ad.api;

/** The result of one load, on the SDK's callback threads: the ad, or an error result (possibly null). */
public interface IRewardedAdListener {
    void onRewardedAdLoaded(IRewardedAd iRewardedAd);

    void onError(IErrorResult iErrorResult);
}
