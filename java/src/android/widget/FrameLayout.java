package android.widget;

import android.content.Context;
import android.view.ViewGroup;

/** A group that stacks its children, each placed by the gravity of its layout parameters. */
public class FrameLayout extends ViewGroup {
    public FrameLayout(Context context) {
        super(context);
    }

    public static class LayoutParams extends ViewGroup.LayoutParams {
        public static final int UNSPECIFIED_GRAVITY = -1;

        public int gravity = UNSPECIFIED_GRAVITY;

        public LayoutParams(int width, int height) {
            super(width, height);
        }

        public LayoutParams(int width, int height, int gravity) {
            super(width, height);
            this.gravity = gravity;
        }

        @Override
        public String toString() {
            return "FrameLayout.LayoutParams(width=" + width + ", height=" + height + ", gravity=" + gravity + ")";
        }
    }
}
