package com.pelvo.overseas.ad.api;

/** What the SDK learnt of its distribution channel during start-up. */
public final class ChannelAppInfoData {
    private final String channel;
    private final String appId;

    public ChannelAppInfoData(String channel, String appId) {
        this.channel = channel;
        this.appId = appId;
    }

    @Override
    public String toString() {
        return "ChannelAppInfoData{channel=" + channel + ", appId=" + appId + "}";
    }
}
