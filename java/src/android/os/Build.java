package android.os;

/** Device facts. {@code BRAND} is writable here so that tests can play other phones. */
public final class Build {
    public static volatile String BRAND = "pelvo";

    private Build() {}
}
