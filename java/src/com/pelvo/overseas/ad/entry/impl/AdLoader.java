package com.pelvo.overseas.ad.entry.impl;

import android.content.Context;
import com.busgame.standins.Journal;
import com.busgame.standins.UiThread;
import com.pelvo.overseas.ad.api.IErrorResult;
import com.pelvo.overseas.ad.entry.nv.api.params.ReqNativeAdParams;

/**
 * What the four loaders share: {@code loadAd} takes the format's next scripted outcome and answers
 * the listener later, on a callback thread (on the UI thread for templates). The SDK holds the loader,
 * and through it the listener, until the answer is given, so the caller may drop both at once.
 */
public abstract class AdLoader {
    final Format format;
    private final String name;
    private final String adUnitId;

    protected AdLoader(Format format, String name, Context context, String adUnitId, Object listener) {
        Journal.call(name, "context", context, "adUnitId", adUnitId, "listener", listener);
        if (context == null || listener == null) {
            throw new NullPointerException(name + " needs a context and a listener");
        }
        this.format = format;
        this.name = name;
        this.adUnitId = adUnitId;
    }

    public void loadAd(ReqNativeAdParams request) {
        Journal.call(name + ".loadAd", "adUnitId", adUnitId, "request", request);
        if (request == null) {
            throw new NullPointerException("request is null");
        }
        final Outcome outcome = OverseasSdk.nextOutcome(format);
        if (outcome.kind == Outcome.Kind.THROW) {
            throw new IllegalStateException(outcome.message);
        }
        OverseasSdk.holdLoader(this);
        if (outcome.kind == Outcome.Kind.NO_ANSWER) {
            return;
        }
        OverseasSdk.CALLBACK_THREADS.schedule(() -> {
            if (format == Format.TEMPLATE) {
                UiThread.post(() -> answer(outcome));
            } else {
                answer(outcome);
            }
        }, OverseasSdk.loadDelay());
    }

    private void answer(Outcome outcome) {
        if (!OverseasSdk.releaseLoader(this)) {
            return;
        }
        switch (outcome.kind) {
            case LOADED -> {
                final LoadedAd ad = createAd(OverseasSdk.nextAdName(format));
                OverseasSdk.holdAd(ad);
                onLoaded(ad);
            }
            case ERROR -> onError(new ErrorResult(outcome.code, outcome.message));
            case NULL_ERROR -> onError(null);
            default -> throw new IllegalStateException("no answer to give for " + outcome.kind);
        }
    }

    protected abstract LoadedAd createAd(String adName);

    /** Journals and makes the listener's loaded call. */
    protected abstract void onLoaded(LoadedAd ad);

    /** Journals and makes the listener's error call. */
    protected abstract void onError(IErrorResult error);
}
