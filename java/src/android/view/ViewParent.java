package android.view;

/** What a view knows of the view that holds it. */
public interface ViewParent {
    ViewParent getParent();
}
