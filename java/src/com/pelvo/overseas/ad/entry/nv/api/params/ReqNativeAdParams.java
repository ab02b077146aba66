package com.pelvo.overseas.ad.entry.nv.api.params;

import com.busgame.standins.Journal;

/** One ad request: an optional media request id, page info and time-out. Made by {@link Builder}. */
public final class ReqNativeAdParams {
    private final String mediaReqId;
    private final PageInfo pageInfo;
    private final int timeout;

    private ReqNativeAdParams(Builder builder) {
        mediaReqId = builder.mediaReqId;
        pageInfo = builder.pageInfo;
        timeout = builder.timeout;
    }

    public String getMediaReqId() {
        return mediaReqId;
    }

    public PageInfo getPageInfo() {
        return pageInfo;
    }

    public int getTimeout() {
        return timeout;
    }

    @Override
    public String toString() {
        return Journal.describe("ReqNativeAdParams", "mediaReqId", mediaReqId, "pageInfo", pageInfo, "timeout", timeout);
    }

    public static final class Builder {
        private String mediaReqId;
        private PageInfo pageInfo;
        private int timeout;

        public Builder() {
            Journal.call("ReqNativeAdParams.Builder");
        }

        public synchronized Builder setMediaReqId(String mediaReqId) {
            Journal.call("ReqNativeAdParams.Builder.setMediaReqId", "mediaReqId", mediaReqId);
            this.mediaReqId = mediaReqId;
            return this;
        }

        public synchronized Builder setPageInfo(PageInfo pageInfo) {
            Journal.call("ReqNativeAdParams.Builder.setPageInfo", "pageInfo", pageInfo);
            this.pageInfo = pageInfo;
            return this;
        }

        public synchronized Builder setTimeout(int timeout) {
            Journal.call("ReqNativeAdParams.Builder.setTimeout", "timeout", timeout);
            this.timeout = timeout;
            return this;
        }

        public synchronized ReqNativeAdParams build() {
            Journal.call("ReqNativeAdParams.Builder.build");
            return new ReqNativeAdParams(this);
        }
    }

    public static final class PageInfo {
        private final String pageId;
        private final String modelId;
        private final String posId;

        public PageInfo(String pageId, String modelId, String posId) {
            Journal.call("ReqNativeAdParams.PageInfo", "pageId", pageId, "modelId", modelId, "posId", posId);
            this.pageId = pageId;
            this.modelId = modelId;
            this.posId = posId;
        }

        public String getPageId() {
            return pageId;
        }

        public String getModelId() {
            return modelId;
        }

        public String getPosId() {
            return posId;
        }

        @Override
        public String toString() {
            return Journal.describe("PageInfo", "pageId", pageId, "modelId", modelId, "posId", posId);
        }
    }
}
