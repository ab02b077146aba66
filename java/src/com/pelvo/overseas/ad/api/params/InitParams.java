package com.pelvo.overseas.ad.api.params;

import android.content.Context;
import com.busgame.standins.Journal;

/** The SDK's start-up parameters, made by {@link Builder}. */
public final class InitParams {
    private final String appId;
    private final String systemId;
    private final String channel;
    private final String brand;
    private final String region;

    private InitParams(Builder builder) {
        appId = builder.appId;
        systemId = builder.systemId;
        channel = builder.channel;
        brand = builder.brand;
        region = builder.region;
    }

    public String getAppId() {
        return appId;
    }

    public String getSystemId() {
        return systemId;
    }

    public String getChannel() {
        return channel;
    }

    public String getBrand() {
        return brand;
    }

    public String getRegion() {
        return region;
    }

    @Override
    public String toString() {
        return Journal.describe("InitParams", "appId", appId, "systemId", systemId, "channel", channel, "brand", brand,
                "region", region);
    }

    public static final class Builder {
        private String appId;
        private String systemId;
        private String channel;
        private String brand;
        private String region;

        public Builder(Context context) {
            Journal.call("InitParams.Builder", "context", context);
            if (context == null) {
                throw new NullPointerException("context is null");
            }
        }

        public synchronized Builder setAppId(String appId) {
            Journal.call("InitParams.Builder.setAppId", "appId", appId);
            this.appId = appId;
            return this;
        }

        public synchronized Builder setSystemId(String systemId) {
            Journal.call("InitParams.Builder.setSystemId", "systemId", systemId);
            this.systemId = systemId;
            return this;
        }

        public synchronized Builder setChannel(String channel) {
            Journal.call("InitParams.Builder.setChannel", "channel", channel);
            this.channel = channel;
            return this;
        }

        public synchronized Builder setBrand(String brand) {
            Journal.call("InitParams.Builder.setBrand", "brand", brand);
            this.brand = brand;
            return this;
        }

        public synchronized Builder setRegion(String region) {
            Journal.call("InitParams.Builder.setRegion", "region", region);
            this.region = region;
            return this;
        }

        public synchronized InitParams build() {
            Journal.call("InitParams.Builder.build");
            return new InitParams(this);
        }
    }
}
