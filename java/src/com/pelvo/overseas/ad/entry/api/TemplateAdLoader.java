package com.pelvo.overseas.ad.entry.api;

import android.content.Context;
import com.busgame.standins.Journal;
import com.pelvo.overseas.ad.api.IErrorResult;
import com.pelvo.overseas.ad.api.template.ITemplateAd;
import com.pelvo.overseas.ad.api.template.ITemplateAdListener;
import com.pelvo.overseas.ad.entry.impl.AdLoader;
import com.pelvo.overseas.ad.entry.impl.Format;
import com.pelvo.overseas.ad.entry.impl.LoadedAd;
import com.pelvo.overseas.ad.entry.impl.TemplateAd;

/** Loads one template (banner) ad per {@code loadAd} and tells the listener on the UI thread. */
public final class TemplateAdLoader extends AdLoader {
    private final ITemplateAdListener listener;

    public TemplateAdLoader(Context context, String adUnitId, ITemplateAdListener listener) {
        super(Format.TEMPLATE, "TemplateAdLoader", context, adUnitId, listener);
        this.listener = listener;
    }

    @Override
    protected LoadedAd createAd(String adName) {
        return TemplateAd.create(adName);
    }

    @Override
    protected void onLoaded(LoadedAd ad) {
        Journal.callback("ITemplateAdListener.onTemplateAdLoaded", "iTemplateAd", ad);
        listener.onTemplateAdLoaded((ITemplateAd) ad);
    }

    @Override
    protected void onError(IErrorResult error) {
        Journal.callback("ITemplateAdListener.onError", "iErrorResult", error);
        listener.onError(error);
    }
}
