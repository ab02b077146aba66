package android.view;

import android.content.Context;
import com.busgame.standins.Journal;

/**
 * A rectangle on screen. Its size is given by its parent's layout (0 until it is laid out); a view in
 * an attached hierarchy may be changed on the UI thread only. Sizes and visibility may be read from any
 * thread.
 */
public class View {
    public static final int NO_ID = -1;
    public static final int VISIBLE = 0;
    public static final int INVISIBLE = 4;
    public static final int GONE = 8;

    /** Guards the shape of every view tree: parents, children, attachment. */
    static final Object TREE_LOCK = new Object();

    private final Context context;
    private volatile int id = NO_ID;
    private volatile int width;
    private volatile int height;
    private volatile int visibility = VISIBLE;
    private volatile int minimumWidth;
    private volatile int minimumHeight;
    private volatile boolean attached;
    ViewGroup parent;
    ViewGroup.LayoutParams layoutParams;

    public View(Context context) {
        this.context = context;
    }

    public final Context getContext() {
        return context;
    }

    public int getId() {
        return id;
    }

    public void setId(int id) {
        this.id = id;
    }

    public final int getWidth() {
        return width;
    }

    public final int getHeight() {
        return height;
    }

    public int getVisibility() {
        return visibility;
    }

    public void setVisibility(int visibility) {
        Journal.call(describeCall("setVisibility"), "visibility", visibility);
        checkThreadIfAttached();
        this.visibility = visibility;
    }

    public void setMinimumWidth(int minimumWidth) {
        this.minimumWidth = minimumWidth;
    }

    public void setMinimumHeight(int minimumHeight) {
        this.minimumHeight = minimumHeight;
    }

    public final ViewParent getParent() {
        synchronized (TREE_LOCK) {
            return parent;
        }
    }

    public ViewGroup.LayoutParams getLayoutParams() {
        synchronized (TREE_LOCK) {
            return layoutParams;
        }
    }

    public boolean isAttachedToWindow() {
        return attached;
    }

    public View findViewById(int id) {
        return this.id == id ? this : null;
    }

    protected int getSuggestedMinimumWidth() {
        return minimumWidth;
    }

    protected int getSuggestedMinimumHeight() {
        return minimumHeight;
    }

    /** Called on the thread that attached the view (the UI thread for an attached hierarchy). */
    protected void onAttachedToWindow() {}

    protected void onDetachedFromWindow() {}

    @Override
    public String toString() {
        return getClass().getSimpleName() + (id == NO_ID ? "" : "(id=0x" + Integer.toHexString(id) + ")");
    }

    final void checkThreadIfAttached() {
        if (attached) {
            ViewRootImpl.checkThread();
        }
    }

    final String describeCall(String method) {
        return getClass().getSimpleName() + "." + method;
    }

    void setFrame(int width, int height) {
        this.width = width;
        this.height = height;
    }

    void dispatchAttached(boolean attach) {
        if (attached == attach) {
            return;
        }
        attached = attach;
        if (attach) {
            onAttachedToWindow();
        } else {
            onDetachedFromWindow();
        }
    }
}
