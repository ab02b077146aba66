package com.pelvo.overseas.ad.entry.api;

import android.content.Context;
import com.pelvo.overseas.ad.api.template.ITemplateAdListener;
import com.pelvo.overseas.ad.entry.impl.AdLoader;
import com.pelvo.overseas.ad.entry.impl.Format;
import com.pelvo.overseas.ad.entry.impl.TemplateAd;

/** Loads one template (banner) ad per {@code loadAd} and tells the listener on the UI thread. */
public final class TemplateAdLoader extends AdLoader<ITemplateAdListener, TemplateAd> {
    public TemplateAdLoader(Context context, String adUnitId, ITemplateAdListener listener) {
        super(Format.TEMPLATE, context, adUnitId, listener, TemplateAd::create,
                ITemplateAdListener::onTemplateAdLoaded, ITemplateAdListener::onError);
    }
}
