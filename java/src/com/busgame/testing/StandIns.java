package com.busgame.testing;

import android.view.ViewGroup;
import com.busgame.engine.GamePlayer;
import com.busgame.standins.CallbackGate;
import com.busgame.standins.Desktop;
import com.busgame.standins.Failures;
import com.busgame.standins.Journal;
import com.busgame.standins.OwnThreads;
import com.busgame.standins.UiThread;
import com.google.android.gms.ads.identifier.AdvertisingIdClient;
import com.pardixon.commontool.CommonTool;
import com.pelvo.overseas.ad.entry.impl.OverseasSdk;
import com.tellix.farq.track.TrackApiHelper;
import com.tellix.track.TrackUtils;
import com.vorn.sdk.HostAppStateEventNotifier;

/**
 * Control of all the stand-ins at once: the shared journal of calls, waiting until every stand-in
 * thread is quiet, the record of failures escaping those threads, the desktop mode, and the reset
 * that a test makes before it starts. Waits give up after {@link #WAIT_MILLIS} and then return false.
 */
public final class StandIns {
    public static final long WAIT_MILLIS = 10_000;

    private StandIns() {}

    // Journal: one entry per call made into the stand-ins; callbacks they made start with "-> "

    public static int journalSize() {
        return Journal.size();
    }

    public static String journalEntry(int index) {
        return Journal.entry(index);
    }

    /** The name of the thread that the entry was made on ("main" is the UI thread). */
    public static String journalThread(int index) {
        return Journal.thread(index);
    }

    /** All entries, one per line. */
    public static String journalText() {
        return Journal.text();
    }

    public static int journalIndexOf(String prefix) {
        return Journal.indexOf(prefix, 0);
    }

    public static int journalIndexOf(String prefix, int from) {
        return Journal.indexOf(prefix, from);
    }

    public static int journalCount(String prefix) {
        return Journal.count(prefix);
    }

    public static void clearJournal() {
        Journal.clear();
    }

    // Failures escaping a stand-in thread (each would crash the app on a phone)

    public static int failureCount() {
        return Failures.count();
    }

    public static String failureText() {
        return Failures.text();
    }

    // Threads

    /**
     * Runs until the UI thread and the SDK threads are all idle at once; false on timeout (callbacks
     * held at the gate never let that happen).
     */
    public static boolean settle() {
        final long deadline = System.currentTimeMillis() + WAIT_MILLIS;
        while (System.currentTimeMillis() < deadline) {
            final long left = deadline - System.currentTimeMillis();
            if (!UiThread.flush(left) || !OverseasSdk.INIT_THREAD.awaitIdle(left)
                    || !OverseasSdk.CALLBACK_THREADS.awaitIdle(left) || !OwnThreads.awaitIdle(left)
                    || !UiThread.flush(left)) {
                return false;
            }
            if (OverseasSdk.INIT_THREAD.isIdle() && OverseasSdk.CALLBACK_THREADS.isIdle() && OwnThreads.isIdle()) {
                return true;
            }
        }
        return false;
    }

    // Modes

    /** Desktop mode: the stand-ins act like a phone on a real network (see {@link Desktop}). */
    public static void setDesktopMode(boolean on) {
        Desktop.setEnabled(on);
    }

    public static boolean isDesktopMode() {
        return Desktop.isEnabled();
    }

    public static void setSeed(long seed) {
        Desktop.setSeed(seed);
    }

    /**
     * Back to the state of a fresh process, but for the activity, which lives as long as the
     * process: pending work dropped, scripts and held objects forgotten, the window emptied and
     * resized, journal and failures cleared. False when a running task did not end in time.
     */
    public static boolean reset() {
        Desktop.setEnabled(false);
        OverseasSdk.setOwnThreads(false);
        CallbackGate.release();
        boolean quiet = true;
        for (int round = 0; round < 3; ++round) {
            quiet = OverseasSdk.INIT_THREAD.cancelAll(WAIT_MILLIS)
                    & OverseasSdk.CALLBACK_THREADS.cancelAll(WAIT_MILLIS)
                    & OwnThreads.awaitIdle(WAIT_MILLIS)
                    & UiThread.clear(WAIT_MILLIS);
        }
        OverseasSdk.reset();
        HostAppStateEventNotifier.forgetAll();
        AdvertisingIdClient.script(AdvertisingIdClient.Answer.ID, AdvertisingIdClient.DEFAULT_ID, null);
        TrackApiHelper.INSTANCE.script(TrackApiHelper.DEFAULT_REGION, null);
        TrackUtils.scriptFailure(null);
        CommonTool.script(CommonTool.DEFAULT_USER_AGENT, CommonTool.DEFAULT_SDK_VERSION, CommonTool.DEFAULT_SYSTEM_MODEL);
        AndroidControl.restore();
        final ViewGroup content = AndroidControl.contentView();
        UiThread.post(content::removeAllViews);
        quiet &= UiThread.flush(WAIT_MILLIS);
        Journal.clear();
        Failures.clear();
        return quiet && GamePlayer.currentActivity != null;
    }
}
