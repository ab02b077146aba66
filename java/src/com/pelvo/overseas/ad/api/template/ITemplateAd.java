package com.pelvo.overseas.ad.api.template;

import android.content.Context;
import android.view.View;
import com.pelvo.overseas.ad.api.IAdListener;

/** A loaded template (banner) ad, shown through the view it builds. */
public interface ITemplateAd {
    void setAdListener(IAdListener listener);

    View buildTemplateView(Context context, TemplateAdViewAttributes attributes);

    void destroy();
}
