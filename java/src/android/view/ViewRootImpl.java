package android.view;

import android.util.AndroidRuntimeException;
import com.busgame.standins.UiThread;

/**
 * The root of a window's view hierarchy: it attaches the hierarchy, sizes it, and, as on Android,
 * refuses changes to an attached hierarchy from any thread but the UI thread.
 */
public final class ViewRootImpl {
    private final View view;

    public ViewRootImpl(View view, int width, int height) {
        this.view = view;
        view.setFrame(width, height);
        view.dispatchAttached(true);
    }

    public View getView() {
        return view;
    }

    public void setSize(int width, int height) {
        view.setFrame(width, height);
    }

    static void checkThread() {
        if (!UiThread.isCurrent()) {
            throw new CalledFromWrongThreadException(
                    "Only the original thread that created a view hierarchy can touch its views. Expected: main Calling: "
                            + Thread.currentThread().getName());
        }
    }

    public static final class CalledFromWrongThreadException extends AndroidRuntimeException {
        private static final long serialVersionUID = 1L;

        public CalledFromWrongThreadException(String message) {
            super(message);
        }
    }
}
