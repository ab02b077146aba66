package com.pelvo.overseas.ad.api.template;

import com.pelvo.overseas.ad.api.IErrorResult;

/** The result of one template load, on the UI thread: the ad, or an error result (possibly null). */
public interface ITemplateAdListener {
    void onTemplateAdLoaded(ITemplateAd iTemplateAd);

    void onError(IErrorResult iErrorResult);
}
