package android.util;

/** Android's base of the unchecked platform exceptions. */
public class AndroidRuntimeException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public AndroidRuntimeException(String message) {
        super(message);
    }
}
