package com.pelvo.overseas.ad.entry.impl;

import android.content.Context;
import com.busgame.standins.Journal;
import com.busgame.standins.UiThread;
import com.pelvo.overseas.ad.api.IErrorResult;
import com.pelvo.overseas.ad.entry.nv.api.params.ReqNativeAdParams;
import java.util.function.BiConsumer;
import java.util.function.Function;

/**
 * What the four loaders share: {@code loadAd} takes the format's next scripted outcome and answers
 * the listener later, on a callback thread (on the UI thread for templates). The SDK holds the loader,
 * and through it the listener, until the answer is given, so the caller may drop both at once.
 */
public abstract class AdLoader<L, A extends LoadedAd> {
    final Format format;
    private final String name;
    private final String adUnitId;
    private final L listener;
    private final Function<String, A> createAd;
    private final BiConsumer<L, A> onLoaded;
    private final BiConsumer<L, IErrorResult> onError;

    /**
     * {@code onLoaded} and {@code onError} are the listener's two calls; their journal names follow
     * the format's ad name ({@code IAppOpenAdListener.onAppOpenAdLoaded(iAppOpenAd=...)}).
     */
    protected AdLoader(Format format, Context context, String adUnitId, L listener, Function<String, A> createAd,
            BiConsumer<L, A> onLoaded, BiConsumer<L, IErrorResult> onError) {
        name = format.adName + "Loader";
        Journal.call(name, "context", context, "adUnitId", adUnitId, "listener", listener);
        if (context == null || listener == null) {
            throw new NullPointerException(name + " needs a context and a listener");
        }
        this.format = format;
        this.adUnitId = adUnitId;
        this.listener = listener;
        this.createAd = createAd;
        this.onLoaded = onLoaded;
        this.onError = onError;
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
        if (outcome.kind != Outcome.Kind.NO_ANSWER) {
            answerAfter(outcome, OverseasSdk.loadDelay(format));
        }
    }

    /** Answers a pending load later (a template's on the UI thread); false when it is not pending. */
    public boolean answerLater(Outcome outcome) {
        if (!OverseasSdk.isPending(this)) {
            return false;
        }
        answerAfter(outcome, 0);
        return true;
    }

    private void answerAfter(Outcome outcome, long delayMillis) {
        if (format == Format.TEMPLATE) {
            OverseasSdk.CALLBACK_THREADS.schedule(() -> UiThread.post(() -> answer(outcome)), delayMillis);
        } else {
            OverseasSdk.schedule(OverseasSdk.CALLBACK_THREADS, () -> answer(outcome), delayMillis);
        }
    }

    private void answer(Outcome outcome) {
        if (!OverseasSdk.releaseLoader(this)) {
            return;
        }
        switch (outcome.kind) {
            case LOADED -> {
                final A ad = createAd.apply(OverseasSdk.nextAdName(format));
                OverseasSdk.holdAd(ad);
                Journal.callback(listenerName() + ".on" + format.adName + "Loaded", "i" + format.adName, ad);
                onLoaded.accept(listener, ad);
            }
            case ERROR -> tellError(new ErrorResult(outcome.code, outcome.message));
            case NULL_ERROR -> tellError(null);
            default -> throw new IllegalArgumentException("no answer to give for " + outcome.kind);
        }
    }

    private void tellError(IErrorResult error) {
        Journal.callback(listenerName() + ".onError", "iErrorResult", error);
        onError.accept(listener, error);
    }

    private String listenerName() {
        return "I" + format.adName + "Listener";
    }
}
