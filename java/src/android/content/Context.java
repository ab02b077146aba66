package android.content;

/** The base of every Android context; the SDKs take one where they need the app's environment. */
public abstract class Context {
    protected Context() {}
}
