package com.pelvo.overseas.ad.api;

/** The events of one loaded ad, on the SDK's callback threads, in the order they happen. */
public interface IAdListener {
    void onAdExpose();

    void onAdClick();

    void onAdDismissed();

    void onAdClose();

    void onAdError(int code, String msg);
}
