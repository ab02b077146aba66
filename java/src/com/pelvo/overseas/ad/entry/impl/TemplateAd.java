package com.pelvo.overseas.ad.entry.impl;

import android.content.Context;
import android.view.View;
import com.busgame.standins.Desktop;
import com.busgame.standins.Journal;
import com.pelvo.overseas.ad.api.IAdListener;
import com.pelvo.overseas.ad.api.template.ITemplateAd;
import com.pelvo.overseas.ad.api.template.TemplateAdViewAttributes;

/**
 * A loaded template (banner) ad. Its view wraps to the scripted banner size; in desktop mode each time
 * the view is attached to the window, the ad reports an impression.
 */
public final class TemplateAd extends LoadedAd implements ITemplateAd {
    private TemplateAd(String name) {
        super(Format.TEMPLATE, name);
    }

    public static TemplateAd create(String name) {
        return new TemplateAd(name);
    }

    @Override
    public void setAdListener(IAdListener listener) {
        attachListener("setAdListener", listener);
    }

    @Override
    public View buildTemplateView(Context context, TemplateAdViewAttributes attributes) {
        Journal.call("TemplateAd.buildTemplateView", "ad", this, "context", context, "attributes", attributes);
        if (context == null) {
            throw new NullPointerException("context is null");
        }
        return new TemplateAdView(context, this, OverseasSdk.templateWidth(), OverseasSdk.templateHeight());
    }

    void onViewAttached() {
        if (Desktop.isEnabled() && !isDestroyed()) {
            enqueueEventAfter(() -> deliver(EXPOSE), Desktop.EXPOSE_DELAY_MILLIS);
        }
    }
}
