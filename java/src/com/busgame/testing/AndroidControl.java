package com.busgame.testing;

import android.app.Activity;
import android.os.Build;
import android.view.ViewGroup;
import com.busgame.engine.GamePlayer;
import com.busgame.standins.UiThread;

/** Control of the Android stand-ins: the one activity, its window's size and content, the UI thread. */
public final class AndroidControl {
    public static final String DEFAULT_BRAND = "pelvo";

    private static final Activity activity = GamePlayer.currentActivity;

    private AndroidControl() {}

    public static Activity activity() {
        return activity;
    }

    public static void setBrand(String brand) {
        Build.BRAND = brand;
    }

    /** The window's size in pixels; the content view and the views laid out in it follow. */
    public static void setWindowSize(int width, int height) {
        activity.getViewRootImpl().setSize(width, height);
    }

    /** The activity's content view, read without a journal entry. */
    public static ViewGroup contentView() {
        return (ViewGroup) activity.getViewRootImpl().getView();
    }

    public static int contentChildCount() {
        return contentView().getChildCount();
    }

    public static boolean isUiThread() {
        return UiThread.isCurrent();
    }

    /** Runs the UI thread until its queue is empty; false on timeout. */
    public static boolean flushUiThread() {
        return UiThread.flush(StandIns.WAIT_MILLIS);
    }

    static void restore() {
        GamePlayer.currentActivity = activity;
        Build.BRAND = DEFAULT_BRAND;
        setWindowSize(Activity.DEFAULT_WIDTH, Activity.DEFAULT_HEIGHT);
    }
}
