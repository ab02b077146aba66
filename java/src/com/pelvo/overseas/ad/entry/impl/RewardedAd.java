package com.pelvo.overseas.ad.entry.impl;

import android.app.Activity;
import com.busgame.standins.Journal;
import com.pelvo.overseas.ad.api.IAdListener;
import com.pelvo.overseas.ad.api.IRewardCallback;
import com.pelvo.overseas.ad.api.IRewardedAd;

/**
 * A loaded rewarded ad. Each show brings its own reward callback, which the SDK keeps (one
 * {@link Showing} per show) so that its reward or failure can be told later. A show of a destroyed
 * ad fails through its callback.
 */
public final class RewardedAd extends LoadedAd implements IRewardedAd {
    public static final String DESTROYED_MESSAGE = "the ad has been destroyed";

    private RewardedAd(String name) {
        super(Format.REWARDED, name);
    }

    public static RewardedAd create(String name) {
        return new RewardedAd(name);
    }

    @Override
    public void registerAdListener(IAdListener listener) {
        attachListener("registerAdListener", listener);
    }

    @Override
    public void show(Activity activity, IRewardCallback callback) {
        beginShow(activity, "callback", callback);
        if (callback == null) {
            throw new NullPointerException("callback is null");
        }
        final Showing showing = new Showing(this, callback);
        OverseasSdk.holdShowing(showing);
        if (isDestroyed()) {
            enqueueEvent(() -> showing.deliverFailed(DESTROYED_MESSAGE));
            return;
        }
        playShowing(showing::deliverReward);
    }

    /** One show of a rewarded ad and the callback that came with it. */
    public static final class Showing {
        private final RewardedAd ad;
        private final IRewardCallback callback;

        Showing(RewardedAd ad, IRewardCallback callback) {
            this.ad = ad;
            this.callback = callback;
        }

        boolean isOver() {
            return ad.isDestroyed();
        }

        /** Queues onReward on the ad's event order; false when the ad is destroyed. */
        public boolean fireReward() {
            if (ad.isDestroyed()) {
                return false;
            }
            ad.enqueueEvent(this::deliverReward);
            return true;
        }

        public boolean fireFailed(String message) {
            if (ad.isDestroyed()) {
                return false;
            }
            ad.enqueueEvent(() -> deliverFailed(message));
            return true;
        }

        void deliverReward() {
            if (ad.isDestroyed()) {
                return;
            }
            Journal.callback("IRewardCallback.onReward", "ad", ad);
            callback.onReward();
        }

        void deliverFailed(String message) {
            Journal.callback("IRewardCallback.onFailed", "ad", ad, "msg", message);
            callback.onFailed(message);
        }
    }
}
