package com.pelvo.overseas.ad.api;

/** The outcome of one showing of a rewarded ad, on the SDK's callback threads. */
public interface IRewardCallback {
    void onReward();

    void onFailed(String msg);
}
