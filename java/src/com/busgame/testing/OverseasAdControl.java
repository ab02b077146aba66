package com.busgame.testing;

import com.busgame.standins.CallbackGate;
import com.busgame.standins.OwnThreads;
import com.pelvo.overseas.ad.api.params.InitParams;
import com.pelvo.overseas.ad.entry.impl.AdLoader;
import com.pelvo.overseas.ad.entry.impl.Format;
import com.pelvo.overseas.ad.entry.impl.LoadedAd;
import com.pelvo.overseas.ad.entry.impl.OverseasSdk;
import com.pelvo.overseas.ad.entry.impl.Outcome;
import com.pelvo.overseas.ad.entry.impl.RewardedAd;

/**
 * Control of the overseas ad SDK. Formats are named "appopen", "interstitial", "rewarded" and
 * "template". Scripted outcomes are taken one per load, in order; without one a load fills (or, with
 * auto-fill off, never answers). Fired events go to the newest ad of the format that is not destroyed
 * and arrive on the callback threads in the order fired; each fire returns false when nobody is there
 * to hear it.
 *
 * <p>For tests of the game's threads: any init callback can be fired again, in any order; a pending
 * load can be answered later; with own threads on, every callback runs on a new thread of its own,
 * past an ad's event queue, so callbacks overlap; and while the gate is held, callbacks wait in front
 * of the game until {@link #releaseCallbacks} lets them all go at once. Neither applies to the UI
 * thread, where template loads answer.
 */
public final class OverseasAdControl {
    public static final String APP_OPEN = Format.APP_OPEN.key;
    public static final String INTERSTITIAL = Format.INTERSTITIAL.key;
    public static final String REWARDED = Format.REWARDED.key;
    public static final String TEMPLATE = Format.TEMPLATE.key;
    public static final int NO_FILL_CODE = Outcome.NO_FILL_CODE;
    public static final String NO_FILL_MESSAGE = Outcome.NO_FILL_MESSAGE;

    private OverseasAdControl() {}

    // Init

    /** init answers on the init thread: strategy, mix-ad, channel (code 0) and init complete. */
    public static void scriptInitComplete() {
        OverseasSdk.scriptInit(OverseasSdk.InitAnswer.COMPLETE, null);
    }

    public static void scriptInitNoAnswer() {
        OverseasSdk.scriptInit(OverseasSdk.InitAnswer.NO_ANSWER, null);
    }

    /** init throws an IllegalStateException with this message. */
    public static void scriptInitThrow(String message) {
        OverseasSdk.scriptInit(OverseasSdk.InitAnswer.THROW, message);
    }

    public static void setInitDelayMillis(long millis) {
        OverseasSdk.setInitDelayMillis(millis);
    }

    /** Tells the held init callback onInitComplete once more; false when init was never called. */
    public static boolean fireInitComplete() {
        return OverseasSdk.fireInitComplete();
    }

    public static boolean fireStrategyInitComplete() {
        return OverseasSdk.fireStrategyInitComplete();
    }

    public static boolean fireMixAdInitComplete() {
        return OverseasSdk.fireMixAdInitComplete();
    }

    /** Tells the held init callback onChannelInitComplete, with an info object or with null. */
    public static boolean fireChannelInitComplete(int code, boolean withInfo) {
        return OverseasSdk.fireChannelInitComplete(code, withInfo);
    }

    public static boolean isInitialised() {
        return OverseasSdk.isInitialised();
    }

    public static boolean isDebugLogOpen() {
        return OverseasSdk.isDebugLogOpen();
    }

    /** The parameters of the last init call, or null. */
    public static InitParams initParams() {
        return OverseasSdk.initParams();
    }

    // Loads

    public static void scriptLoaded(String format) {
        OverseasSdk.script(Format.byKey(format), Outcome.loaded());
    }

    public static void scriptError(String format, int code, String message) {
        OverseasSdk.script(Format.byKey(format), Outcome.error(code, message));
    }

    /** The listener's onError is called with a null error result. */
    public static void scriptNullError(String format) {
        OverseasSdk.script(Format.byKey(format), Outcome.nullError());
    }

    /** loadAd throws an IllegalStateException with this message. */
    public static void scriptThrow(String format, String message) {
        OverseasSdk.script(Format.byKey(format), Outcome.thrown(message));
    }

    /** The load is held and never answered. */
    public static void scriptNoAnswer(String format) {
        OverseasSdk.script(Format.byKey(format), Outcome.noAnswer());
    }

    public static void setAutoFill(boolean fill) {
        OverseasSdk.setAutoFill(fill);
    }

    public static void setLoadDelayMillis(long millis) {
        OverseasSdk.setLoadDelayMillis(millis);
    }

    /** The delay of one format's loads (the others keep the common one). */
    public static void setLoadDelayMillis(String format, long millis) {
        OverseasSdk.setLoadDelayMillis(Format.byKey(format), millis);
    }

    // Pending loads, answered later: index 0 is the format's oldest load still waiting for its answer.
    // Each returns false when there is no such load.

    public static boolean answerLoaded(String format, int index) {
        return answer(format, index, Outcome.loaded());
    }

    public static boolean answerError(String format, int index, int code, String message) {
        return answer(format, index, Outcome.error(code, message));
    }

    public static boolean answerNullError(String format, int index) {
        return answer(format, index, Outcome.nullError());
    }

    private static boolean answer(String format, int index, Outcome outcome) {
        final AdLoader<?, ?> loader = OverseasSdk.pendingLoader(Format.byKey(format), index);
        return loader != null && loader.answerLater(outcome);
    }

    /** The size that template views wrap to. */
    public static void setTemplateViewSize(int width, int height) {
        OverseasSdk.setTemplateViewSize(width, height);
    }

    /** Loaders held by the SDK: in flight or never to be answered. */
    public static int pendingLoadCount(String format) {
        return OverseasSdk.pendingLoadCount(Format.byKey(format));
    }

    public static int liveAdCount(String format) {
        return OverseasSdk.liveAdCount(Format.byKey(format));
    }

    /** The newest ad of the format that is not destroyed, or null. */
    public static Object newestAd(String format) {
        return OverseasSdk.newestAd(Format.byKey(format));
    }

    // Ad events

    /** One of "expose", "click", "dismissed", "close". */
    public static boolean fireAdEvent(String format, String event) {
        final LoadedAd ad = OverseasSdk.newestAd(Format.byKey(format));
        return ad != null && ad.fire(event);
    }

    public static boolean fireAdError(String format, int code, String message) {
        final LoadedAd ad = OverseasSdk.newestAd(Format.byKey(format));
        return ad != null && ad.fireError(code, message);
    }

    /** Shows of rewarded ads since the reset, each with its own reward callback (numbered from 0). */
    public static int rewardedShowCount() {
        return OverseasSdk.rewardedShowingCount();
    }

    /** onReward through the callback of the given show (0 is the first since the reset). */
    public static boolean fireReward(int show) {
        final RewardedAd.Showing showing = OverseasSdk.showing(show);
        return showing != null && showing.fireReward();
    }

    public static boolean fireReward() {
        return fireReward(rewardedShowCount() - 1);
    }

    public static boolean fireRewardFailed(int show, String message) {
        final RewardedAd.Showing showing = OverseasSdk.showing(show);
        return showing != null && showing.fireFailed(message);
    }

    public static boolean fireRewardFailed(String message) {
        return fireRewardFailed(rewardedShowCount() - 1, message);
    }

    // Threads

    /** From now on each callback runs on a new thread of its own ("pelvo-own-N"), or no longer. */
    public static void setOwnThreads(boolean on) {
        OverseasSdk.setOwnThreads(on);
    }

    /** Callbacks from now on wait at the gate in front of the game. */
    public static void holdCallbacks() {
        CallbackGate.hold();
    }

    /** Waits until {@code count} callbacks wait at the gate; false on timeout. */
    public static boolean awaitHeldCallbacks(int count) {
        return CallbackGate.awaitWaiting(count, StandIns.WAIT_MILLIS);
    }

    public static int heldCallbackCount() {
        return CallbackGate.waiting();
    }

    /** Lets every waiting callback go at once; later ones pass until the next hold. */
    public static void releaseCallbacks() {
        CallbackGate.release();
    }

    /** Waits until the init, callback and own threads are idle (the UI thread is not waited for). */
    public static boolean awaitCallbacksIdle() {
        return OverseasSdk.INIT_THREAD.awaitIdle(StandIns.WAIT_MILLIS)
                && OverseasSdk.CALLBACK_THREADS.awaitIdle(StandIns.WAIT_MILLIS)
                && OwnThreads.awaitIdle(StandIns.WAIT_MILLIS);
    }
}
