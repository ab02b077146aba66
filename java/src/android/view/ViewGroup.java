package android.view;

import android.content.Context;
import com.busgame.standins.Journal;
import java.util.ArrayList;
import java.util.List;

/**
 * A view that holds other views and lays each out by its layout parameters within its own size. As
 * on Android, adding to or removing from an attached group off the UI thread throws
 * {@link ViewRootImpl.CalledFromWrongThreadException}, and a view can have one parent only.
 */
public abstract class ViewGroup extends View implements ViewParent {
    private final List<View> children = new ArrayList<>();

    protected ViewGroup(Context context) {
        super(context);
    }

    public void addView(View child, LayoutParams params) {
        Journal.call(describeCall("addView"), "child", child, "params", params);
        checkThreadIfAttached();
        if (child == null) {
            throw new IllegalArgumentException("Cannot add a null child view to a ViewGroup");
        }
        synchronized (TREE_LOCK) {
            if (child.parent != null) {
                throw new IllegalStateException("The specified child already has a parent. "
                        + "You must call removeView() on the child's parent first.");
            }
            child.parent = this;
            child.layoutParams = params;
            children.add(child);
            layoutChild(child);
        }
        if (isAttachedToWindow()) {
            child.dispatchAttached(true);
        }
    }

    public void removeView(View view) {
        Journal.call(describeCall("removeView"), "view", view);
        checkThreadIfAttached();
        detach(view);
    }

    public void removeAllViews() {
        checkThreadIfAttached();
        for (View child : snapshot()) {
            detach(child);
        }
    }

    public int getChildCount() {
        synchronized (TREE_LOCK) {
            return children.size();
        }
    }

    public View getChildAt(int index) {
        synchronized (TREE_LOCK) {
            return index >= 0 && index < children.size() ? children.get(index) : null;
        }
    }

    @Override
    public View findViewById(int id) {
        if (getId() == id) {
            return this;
        }
        for (View child : snapshot()) {
            final View found = child.findViewById(id);
            if (found != null) {
                return found;
            }
        }
        return null;
    }

    @Override
    void setFrame(int width, int height) {
        super.setFrame(width, height);
        synchronized (TREE_LOCK) {
            for (View child : children) {
                layoutChild(child);
            }
        }
    }

    @Override
    void dispatchAttached(boolean attach) {
        super.dispatchAttached(attach);
        for (View child : snapshot()) {
            child.dispatchAttached(attach);
        }
    }

    private void detach(View view) {
        synchronized (TREE_LOCK) {
            if (view == null || !children.remove(view)) {
                return;
            }
            view.parent = null;
        }
        view.dispatchAttached(false);
    }

    private List<View> snapshot() {
        synchronized (TREE_LOCK) {
            return new ArrayList<>(children);
        }
    }

    private void layoutChild(View child) {
        final LayoutParams params = child.layoutParams;
        if (params == null) {
            return;
        }
        child.setFrame(measure(params.width, getWidth(), child.getSuggestedMinimumWidth()),
                measure(params.height, getHeight(), child.getSuggestedMinimumHeight()));
    }

    private static int measure(int requested, int parentSize, int minimum) {
        if (requested == LayoutParams.MATCH_PARENT) {
            return parentSize;
        }
        if (requested == LayoutParams.WRAP_CONTENT) {
            return Math.min(minimum, parentSize);
        }
        return requested;
    }

    public static class LayoutParams {
        public static final int FILL_PARENT = -1;
        public static final int MATCH_PARENT = -1;
        public static final int WRAP_CONTENT = -2;

        public int width;
        public int height;

        public LayoutParams(int width, int height) {
            this.width = width;
            this.height = height;
        }

        @Override
        public String toString() {
            return "LayoutParams(width=" + width + ", height=" + height + ")";
        }
    }
}
