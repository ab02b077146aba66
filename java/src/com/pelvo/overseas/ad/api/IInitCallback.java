package com.pelvo.overseas.ad.api;

/** Told, on the SDK's init thread, how the start of the SDK goes; {@code onInitComplete} means ready. */
public interface IInitCallback {
    void onStrategyInitComplete();

    void onMixAdInitComplete();

    void onChannelInitComplete(int code, ChannelAppInfoData channelAppInfoData);

    void onInitComplete();
}
