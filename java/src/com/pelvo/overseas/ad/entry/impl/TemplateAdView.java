package com.pelvo.overseas.ad.entry.impl;

import android.content.Context;
import android.widget.FrameLayout;

/** The view that a template ad builds: a banner of a preferred size. */
public final class TemplateAdView extends FrameLayout {
    private final TemplateAd ad;

    TemplateAdView(Context context, TemplateAd ad, int width, int height) {
        super(context);
        this.ad = ad;
        setMinimumWidth(width);
        setMinimumHeight(height);
    }

    @Override
    protected void onAttachedToWindow() {
        ad.onViewAttached();
    }

    @Override
    public String toString() {
        return "TemplateAdView(" + ad + ")";
    }
}
