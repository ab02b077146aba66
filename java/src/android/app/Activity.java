package android.app;

import android.content.Context;
import android.view.View;
import android.view.ViewRootImpl;
import android.widget.FrameLayout;
import com.busgame.standins.Journal;
import com.busgame.standins.UiThread;

/**
 * The app's activity: a window whose content view ({@code android.R.id.content}) is an attached frame
 * layout owned by the UI thread, and {@code runOnUiThread}, which runs at once when called on the UI
 * thread and posts to it otherwise, as Android does.
 */
public class Activity extends Context {
    public static final int DEFAULT_WIDTH = 1080;
    public static final int DEFAULT_HEIGHT = 2400;

    private final ViewRootImpl viewRoot;

    public Activity() {
        final FrameLayout content = new FrameLayout(this);
        content.setId(android.R.id.content);
        viewRoot = new ViewRootImpl(content, DEFAULT_WIDTH, DEFAULT_HEIGHT);
    }

    public View findViewById(int id) {
        Journal.call("Activity.findViewById", "id", id);
        return viewRoot.getView().findViewById(id);
    }

    public final void runOnUiThread(Runnable action) {
        if (UiThread.isCurrent()) {
            action.run();
        } else {
            UiThread.post(action);
        }
    }

    /** The window's root; a stand-in hook for the test controls (hidden API on Android). */
    public ViewRootImpl getViewRootImpl() {
        return viewRoot;
    }

    @Override
    public String toString() {
        return "Activity";
    }
}
