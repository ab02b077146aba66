package com.pelvo.overseas.ad.entry.impl;

import com.busgame.standins.CallbackGate;
import com.busgame.standins.Desktop;
import com.busgame.standins.Journal;
import com.busgame.standins.OwnThreads;
import com.busgame.standins.SerialQueue;
import com.busgame.standins.Worker;
import com.pelvo.overseas.ad.api.ChannelAppInfoData;
import com.pelvo.overseas.ad.api.IInitCallback;
import com.pelvo.overseas.ad.api.params.InitParams;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.EnumMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.function.Consumer;

/**
 * The state of the ad SDK stand-in for the process: its threads, the script of the next outcomes, and
 * everything it must keep alive while it still answers (the init callback, loaders awaiting their
 * result, loaded ads with their listeners). The init answers on the "pelvo-init" thread, loads and ad
 * events on the "pelvo-callback" threads, template loads on the UI thread. For the tests, callbacks can
 * instead run each on a thread of its own (past an ad's event queue), and wait at a gate until
 * released together ({@link CallbackGate}).
 */
public final class OverseasSdk {
    public enum InitAnswer { COMPLETE, NO_ANSWER, THROW }

    public static final long DEFAULT_INIT_DELAY_MILLIS = 20;
    public static final long DEFAULT_LOAD_DELAY_MILLIS = 10;
    public static final int DEFAULT_TEMPLATE_WIDTH = 1080;
    public static final int DEFAULT_TEMPLATE_HEIGHT = 150;

    public static final Worker INIT_THREAD = new Worker("pelvo-init", 1);
    public static final Worker CALLBACK_THREADS = new Worker("pelvo-callback", 2);

    private static InitAnswer initAnswer = InitAnswer.COMPLETE;
    private static String initFailure;
    private static long initDelayMillis = DEFAULT_INIT_DELAY_MILLIS;
    private static long loadDelayMillis = DEFAULT_LOAD_DELAY_MILLIS;
    private static final Map<Format, Long> formatLoadDelays = new EnumMap<>(Format.class);
    private static boolean ownThreads;
    private static boolean autoFill = true;
    private static boolean debugLog;
    private static InitParams initParams;
    private static IInitCallback initCallback;
    private static boolean initialised;
    private static int templateWidth = DEFAULT_TEMPLATE_WIDTH;
    private static int templateHeight = DEFAULT_TEMPLATE_HEIGHT;
    private static int adCounter;
    private static final Map<Format, ArrayDeque<Outcome>> scripts = new EnumMap<>(Format.class);
    private static final Set<AdLoader<?, ?>> pendingLoaders = new LinkedHashSet<>();
    private static final List<LoadedAd> ads = new ArrayList<>();
    private static final Map<Integer, RewardedAd.Showing> rewardedShowings = new TreeMap<>();
    private static int rewardedShowingCount;

    private OverseasSdk() {}

    // Manager

    public static synchronized void openDebugLog() {
        debugLog = true;
    }

    public static synchronized boolean isDebugLogOpen() {
        return debugLog;
    }

    public static void init(InitParams params, IInitCallback callback) {
        if (params == null || callback == null) {
            throw new NullPointerException("init needs parameters and a callback");
        }
        final InitAnswer answer;
        final long delay;
        synchronized (OverseasSdk.class) {
            answer = initAnswer;
            if (answer == InitAnswer.THROW) {
                throw new IllegalStateException(initFailure);
            }
            initParams = params;
            initCallback = callback;
            delay = Desktop.isEnabled() ? Desktop.INIT_DELAY_MILLIS : initDelayMillis;
        }
        if (answer == InitAnswer.COMPLETE) {
            schedule(INIT_THREAD, () -> completeInit(callback, params), delay);
        }
    }

    // How callbacks reach the game

    /**
     * Runs a callback on {@code worker} after the delay, or on a thread of its own in own-threads
     * mode; either way it waits at the gate first while that is held.
     */
    static void schedule(Worker worker, Runnable callback, long delayMillis) {
        final Runnable gated = gated(callback);
        if (ownThreads()) {
            OwnThreads.start(gated, delayMillis);
        } else {
            worker.schedule(gated, delayMillis);
        }
    }

    /** An ad's event: in order on its queue, or on a thread of its own in own-threads mode. */
    static void queue(SerialQueue events, Runnable event) {
        final Runnable gated = gated(event);
        if (ownThreads()) {
            OwnThreads.start(gated, 0);
        } else {
            events.enqueue(gated);
        }
    }

    private static Runnable gated(Runnable callback) {
        return () -> {
            CallbackGate.pass();
            callback.run();
        };
    }

    public static synchronized void setOwnThreads(boolean on) {
        ownThreads = on;
    }

    static synchronized boolean ownThreads() {
        return ownThreads;
    }

    private static void completeInit(IInitCallback callback, InitParams params) {
        deliverStrategyInit(callback);
        deliverMixAdInit(callback);
        deliverChannelInit(callback, 0, new ChannelAppInfoData("overseas", params.getAppId()));
        deliverInitComplete(callback);
    }

    private static void deliverStrategyInit(IInitCallback callback) {
        Journal.callback("IInitCallback.onStrategyInitComplete");
        callback.onStrategyInitComplete();
    }

    private static void deliverMixAdInit(IInitCallback callback) {
        Journal.callback("IInitCallback.onMixAdInitComplete");
        callback.onMixAdInitComplete();
    }

    private static void deliverChannelInit(IInitCallback callback, int code, ChannelAppInfoData info) {
        Journal.callback("IInitCallback.onChannelInitComplete", "code", code, "channelAppInfoData", info);
        callback.onChannelInitComplete(code, info);
    }

    private static void deliverInitComplete(IInitCallback callback) {
        synchronized (OverseasSdk.class) {
            initialised = true;
        }
        Journal.callback("IInitCallback.onInitComplete");
        callback.onInitComplete();
    }

    /** Calls one method of the held init callback again, on the init thread; false without one. */
    private static boolean fireHeld(Consumer<IInitCallback> call) {
        final IInitCallback callback = heldInitCallback();
        if (callback == null) {
            return false;
        }
        schedule(INIT_THREAD, () -> call.accept(callback), 0);
        return true;
    }

    public static boolean fireInitComplete() {
        return fireHeld(OverseasSdk::deliverInitComplete);
    }

    public static boolean fireStrategyInitComplete() {
        return fireHeld(OverseasSdk::deliverStrategyInit);
    }

    public static boolean fireMixAdInitComplete() {
        return fireHeld(OverseasSdk::deliverMixAdInit);
    }

    /** onChannelInitComplete with an info object, or with null. */
    public static boolean fireChannelInitComplete(int code, boolean withInfo) {
        final InitParams params = initParams();
        final ChannelAppInfoData info =
                withInfo && params != null ? new ChannelAppInfoData("overseas", params.getAppId()) : null;
        return fireHeld(callback -> deliverChannelInit(callback, code, info));
    }

    public static synchronized IInitCallback heldInitCallback() {
        return initCallback;
    }

    public static synchronized InitParams initParams() {
        return initParams;
    }

    public static synchronized boolean isInitialised() {
        return initialised;
    }

    // Script

    public static synchronized void scriptInit(InitAnswer answer, String failureMessage) {
        initAnswer = answer;
        initFailure = failureMessage;
    }

    public static synchronized void script(Format format, Outcome outcome) {
        scripts.computeIfAbsent(format, unused -> new ArrayDeque<>()).addLast(outcome);
    }

    public static synchronized void setAutoFill(boolean fill) {
        autoFill = fill;
    }

    public static synchronized void setInitDelayMillis(long millis) {
        initDelayMillis = millis;
    }

    public static synchronized void setLoadDelayMillis(long millis) {
        loadDelayMillis = millis;
    }

    /** The delay of the format's loads, in place of the common one. */
    public static synchronized void setLoadDelayMillis(Format format, long millis) {
        formatLoadDelays.put(format, millis);
    }

    public static synchronized void setTemplateViewSize(int width, int height) {
        templateWidth = width;
        templateHeight = height;
    }

    static synchronized int templateWidth() {
        return templateWidth;
    }

    static synchronized int templateHeight() {
        return templateHeight;
    }

    /** The next scripted outcome of the format; without one, the network's (desktop) or a fill. */
    static synchronized Outcome nextOutcome(Format format) {
        final ArrayDeque<Outcome> script = scripts.get(format);
        if (script != null && !script.isEmpty()) {
            return script.pollFirst();
        }
        if (Desktop.isEnabled()) {
            return Desktop.chance(Desktop.FILL_RATE) ? Outcome.loaded()
                                                     : Outcome.error(Outcome.NO_FILL_CODE, Outcome.NO_FILL_MESSAGE);
        }
        return autoFill ? Outcome.loaded() : Outcome.noAnswer();
    }

    static synchronized long loadDelay(Format format) {
        return Desktop.isEnabled() ? Desktop.between(Desktop.LOAD_DELAY_MIN_MILLIS, Desktop.LOAD_DELAY_MAX_MILLIS)
                                   : formatLoadDelays.getOrDefault(format, loadDelayMillis);
    }

    // What the SDK keeps alive

    static synchronized void holdLoader(AdLoader<?, ?> loader) {
        pendingLoaders.add(loader);
    }

    static synchronized boolean isPending(AdLoader<?, ?> loader) {
        return pendingLoaders.contains(loader);
    }

    static synchronized boolean releaseLoader(AdLoader<?, ?> loader) {
        return pendingLoaders.remove(loader);
    }

    /** The format's pending load of that index (0 is the oldest), or null. */
    public static synchronized AdLoader<?, ?> pendingLoader(Format format, int index) {
        int seen = 0;
        for (AdLoader<?, ?> loader : pendingLoaders) {
            if (loader.format == format && seen++ == index) {
                return loader;
            }
        }
        return null;
    }

    public static synchronized int pendingLoadCount(Format format) {
        int count = 0;
        for (AdLoader<?, ?> loader : pendingLoaders) {
            if (loader.format == format) {
                ++count;
            }
        }
        return count;
    }

    static synchronized String nextAdName(Format format) {
        return format.adName + "#" + ++adCounter;
    }

    /** Keeps the ad (and so its listener) until it is destroyed; destroyed ones are let go here. */
    static synchronized void holdAd(LoadedAd ad) {
        ads.removeIf(LoadedAd::isDestroyed);
        rewardedShowings.values().removeIf(RewardedAd.Showing::isOver);
        ads.add(ad);
    }

    /** The newest ad of the format that is not destroyed, or null. */
    public static synchronized LoadedAd newestAd(Format format) {
        for (int i = ads.size() - 1; i >= 0; --i) {
            final LoadedAd ad = ads.get(i);
            if (ad.format == format && !ad.isDestroyed()) {
                return ad;
            }
        }
        return null;
    }

    public static synchronized int liveAdCount(Format format) {
        int count = 0;
        for (LoadedAd ad : ads) {
            if (ad.format == format && !ad.isDestroyed()) {
                ++count;
            }
        }
        return count;
    }

    /** Keeps the show's callback while its ad lives; shows are numbered from 0 since the reset. */
    static synchronized void holdShowing(RewardedAd.Showing showing) {
        rewardedShowings.put(rewardedShowingCount++, showing);
    }

    /** The show of that number, or null when there was none or its ad is gone. */
    public static synchronized RewardedAd.Showing showing(int number) {
        return rewardedShowings.get(number);
    }

    public static synchronized int rewardedShowingCount() {
        return rewardedShowingCount;
    }

    /** Forgets everything; the caller has stopped the threads first. */
    public static synchronized void reset() {
        initAnswer = InitAnswer.COMPLETE;
        initFailure = null;
        initDelayMillis = DEFAULT_INIT_DELAY_MILLIS;
        loadDelayMillis = DEFAULT_LOAD_DELAY_MILLIS;
        formatLoadDelays.clear();
        ownThreads = false;
        autoFill = true;
        debugLog = false;
        initParams = null;
        initCallback = null;
        initialised = false;
        templateWidth = DEFAULT_TEMPLATE_WIDTH;
        templateHeight = DEFAULT_TEMPLATE_HEIGHT;
        adCounter = 0;
        scripts.clear();
        pendingLoaders.clear();
        ads.clear();
        rewardedShowings.clear();
        rewardedShowingCount = 0;
    }
}
