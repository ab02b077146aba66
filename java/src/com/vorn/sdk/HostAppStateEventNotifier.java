package com.vorn.sdk;

import android.app.Activity;
import com.busgame.standins.Journal;
import com.busgame.standins.UiThread;
import java.util.ArrayList;
import java.util.List;

/**
 * Reports the app's moves between background and foreground to its callback, on the UI thread (where
 * Android's life-cycle callbacks arrive), while it is listening. Every notifier stays registered, and
 * keeps its callback, for the life of the process; {@link com.busgame.testing.AppStateControl} plays
 * the moves.
 */
public final class HostAppStateEventNotifier {
    private static final List<HostAppStateEventNotifier> notifiers = new ArrayList<>();

    private final HostAppStateEventCallback callback;
    private boolean listening;

    public HostAppStateEventNotifier(Activity activity, HostAppStateEventCallback callback) {
        Journal.call("HostAppStateEventNotifier", "activity", activity, "callback", callback);
        if (activity == null || callback == null) {
            throw new NullPointerException("activity and callback are required");
        }
        this.callback = callback;
        synchronized (notifiers) {
            notifiers.add(this);
        }
    }

    public synchronized void startListening() {
        Journal.call("HostAppStateEventNotifier.startListening");
        listening = true;
    }

    public synchronized void stopListening() {
        Journal.call("HostAppStateEventNotifier.stopListening");
        listening = false;
    }

    public synchronized boolean isListening() {
        return listening;
    }

    /** Posts the move to the UI thread for every notifier listening then; returns how many. */
    public static int report(boolean isBackground) {
        int told = 0;
        for (HostAppStateEventNotifier notifier : all()) {
            if (notifier.isListening()) {
                ++told;
                UiThread.post(() -> notifier.deliver(isBackground));
            }
        }
        return told;
    }

    public static List<HostAppStateEventNotifier> all() {
        synchronized (notifiers) {
            return new ArrayList<>(notifiers);
        }
    }

    public static void forgetAll() {
        synchronized (notifiers) {
            notifiers.clear();
        }
    }

    private void deliver(boolean isBackground) {
        if (!isListening()) {
            return;
        }
        Journal.callback("HostAppStateEventCallback.onAppStateChanged", "isBackground", isBackground);
        callback.onAppStateChanged(isBackground);
    }
}
