package android;

/** Android's framework resources; the ids carry the platform's values. */
public final class R {
    private R() {}

    public static final class id {
        public static final int content = 0x01020002;

        private id() {}
    }
}
