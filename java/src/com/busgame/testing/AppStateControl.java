package com.busgame.testing;

import com.vorn.sdk.HostAppStateEventNotifier;

/** Control of the app-state notifier: play the app's moves between background and foreground. */
public final class AppStateControl {
    private AppStateControl() {}

    /** The app went to the background: every listening notifier tells its callback on the UI thread. */
    public static int fireBackground() {
        return HostAppStateEventNotifier.report(true);
    }

    public static int fireForeground() {
        return HostAppStateEventNotifier.report(false);
    }

    public static int notifierCount() {
        return HostAppStateEventNotifier.all().size();
    }

    public static int listeningCount() {
        int count = 0;
        for (HostAppStateEventNotifier notifier : HostAppStateEventNotifier.all()) {
            if (notifier.isListening()) {
                ++count;
            }
        }
        return count;
    }
}
