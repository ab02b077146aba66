package com.pelvo.overseas.ad.entry.impl;

import android.app.Activity;
import android.view.ViewRootImpl;
import com.busgame.standins.Desktop;
import com.busgame.standins.Journal;
import com.busgame.standins.SerialQueue;
import com.busgame.standins.UiThread;
import com.pelvo.overseas.ad.api.IAdListener;

/**
 * What every loaded ad shares: it holds its listener until it is destroyed, delivers its events in
 * order on the callback threads (or, in own-threads mode, each on a thread of its own), and is shown
 * on the UI thread only. In desktop mode a showing plays
 * out by itself: an impression at once, the user's close a few seconds later.
 */
public abstract class LoadedAd {
    public static final String EXPOSE = "expose";
    public static final String CLICK = "click";
    public static final String DISMISSED = "dismissed";
    public static final String CLOSE = "close";

    final Format format;
    private final String name;
    private final SerialQueue events = new SerialQueue(OverseasSdk.CALLBACK_THREADS);
    private IAdListener listener;
    private boolean destroyed;

    protected LoadedAd(Format format, String name) {
        this.format = format;
        this.name = name;
    }

    public void destroy() {
        Journal.call(format.adName + ".destroy", "ad", this);
        synchronized (this) {
            destroyed = true;
            listener = null;
        }
    }

    public synchronized boolean isDestroyed() {
        return destroyed;
    }

    public synchronized boolean hasListener() {
        return listener != null;
    }

    /** Queues one of the listener's events; false when there is no listener to tell. */
    public boolean fire(String event) {
        if (!event.equals(EXPOSE) && !event.equals(CLICK) && !event.equals(DISMISSED) && !event.equals(CLOSE)) {
            throw new IllegalArgumentException("no ad event \"" + event + "\"; use expose, click, dismissed or close");
        }
        if (!hasListener()) {
            return false;
        }
        enqueueEvent(() -> deliver(event));
        return true;
    }

    public boolean fireError(int code, String message) {
        if (!hasListener()) {
            return false;
        }
        enqueueEvent(() -> {
            final IAdListener current = currentListener();
            if (current != null) {
                Journal.callback("IAdListener.onAdError", "ad", this, "code", code, "msg", message);
                current.onAdError(code, message);
            }
        });
        return true;
    }

    @Override
    public String toString() {
        return name;
    }

    protected final void attachListener(String method, IAdListener newListener) {
        Journal.call(format.adName + "." + method, "ad", this, "listener", newListener);
        synchronized (this) {
            if (!destroyed) {
                listener = newListener;
            }
        }
    }

    /** Journals a show and refuses it off the UI thread. */
    protected final void beginShow(Activity activity, Object... extra) {
        final Object[] arguments = new Object[4 + extra.length];
        arguments[0] = "ad";
        arguments[1] = this;
        arguments[2] = "activity";
        arguments[3] = activity;
        System.arraycopy(extra, 0, arguments, 4, extra.length);
        Journal.call(format.adName + ".show", arguments);
        if (!UiThread.isCurrent()) {
            throw new ViewRootImpl.CalledFromWrongThreadException(
                    format.adName + ".show must run on the UI thread, not on " + Thread.currentThread().getName());
        }
        if (activity == null) {
            throw new NullPointerException("activity is null");
        }
    }

    /** In desktop mode: the impression, then after a few seconds {@code beforeClose} and the close. */
    protected final void playShowing(Runnable beforeClose) {
        if (!Desktop.isEnabled()) {
            return;
        }
        enqueueEventAfter(() -> deliver(EXPOSE), Desktop.EXPOSE_DELAY_MILLIS);
        enqueueEventAfter(() -> {
            beforeClose.run();
            deliver(CLOSE);
        }, Desktop.between(Desktop.SHOW_MIN_MILLIS, Desktop.SHOW_MAX_MILLIS));
    }

    /** One of the ad's events: in order on its queue, or on a thread of its own (own-threads mode). */
    protected final void enqueueEvent(Runnable event) {
        OverseasSdk.queue(events, event);
    }

    protected final void enqueueEventAfter(Runnable event, long delayMillis) {
        OverseasSdk.CALLBACK_THREADS.schedule(() -> enqueueEvent(event), delayMillis);
    }

    final void deliver(String event) {
        final IAdListener current = currentListener();
        if (current == null) {
            return;
        }
        switch (event) {
            case EXPOSE -> {
                Journal.callback("IAdListener.onAdExpose", "ad", this);
                current.onAdExpose();
            }
            case CLICK -> {
                Journal.callback("IAdListener.onAdClick", "ad", this);
                current.onAdClick();
            }
            case DISMISSED -> {
                Journal.callback("IAdListener.onAdDismissed", "ad", this);
                current.onAdDismissed();
            }
            case CLOSE -> {
                Journal.callback("IAdListener.onAdClose", "ad", this);
                current.onAdClose();
            }
            default -> throw new IllegalArgumentException(event);
        }
    }

    private synchronized IAdListener currentListener() {
        return destroyed ? null : listener;
    }
}
