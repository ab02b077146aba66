package com.google.android.gms.ads.identifier;

import android.content.Context;
import com.busgame.standins.Journal;
import com.busgame.standins.UiThread;
import com.google.android.gms.common.GooglePlayServicesNotAvailableException;
import java.io.IOException;

/**
 * Google Play services' advertising-id client. It blocks on Play services, so, as on Android, it
 * refuses to run on the UI thread. The answer is scripted through
 * {@link com.busgame.testing.AdvertisingIdControl}.
 */
public final class AdvertisingIdClient {
    public static final String ZERO_ID = "00000000-0000-0000-0000-000000000000";

    /** How the next reads answer. */
    public enum Answer { ID, LIMITED, NULL_INFO, IO_FAILURE, NOT_AVAILABLE }

    private static Answer answer = Answer.ID;
    public static final String DEFAULT_ID = "38400000-8cf0-11bd-b23e-10b96e40000d";

    private static String id = DEFAULT_ID;
    private static String failureMessage;

    private AdvertisingIdClient() {}

    public static Info getAdvertisingIdInfo(Context context)
            throws IOException, GooglePlayServicesNotAvailableException {
        Journal.call("AdvertisingIdClient.getAdvertisingIdInfo", "context", context);
        if (UiThread.isCurrent()) {
            throw new IllegalStateException("Calling this from your main thread can lead to deadlock");
        }
        if (context == null) {
            throw new NullPointerException("context is null");
        }
        final Answer current;
        final String currentId;
        final String message;
        synchronized (AdvertisingIdClient.class) {
            current = answer;
            currentId = id;
            message = failureMessage;
        }
        return switch (current) {
            case ID -> new Info(currentId, false);
            case LIMITED -> new Info(ZERO_ID, true);
            case NULL_INFO -> null;
            case IO_FAILURE -> throw new IOException(message);
            case NOT_AVAILABLE -> throw new GooglePlayServicesNotAvailableException(1);
        };
    }

    /** The stand-in's script; use {@link com.busgame.testing.AdvertisingIdControl}. */
    public static synchronized void script(Answer next, String nextId, String message) {
        answer = next;
        id = nextId;
        failureMessage = message;
    }

    public static synchronized String currentId() {
        return answer == Answer.LIMITED ? ZERO_ID : id;
    }

    public static final class Info {
        private final String id;
        private final boolean limitAdTracking;

        public Info(String id, boolean limitAdTracking) {
            this.id = id;
            this.limitAdTracking = limitAdTracking;
        }

        public String getId() {
            Journal.call("AdvertisingIdClient.Info.getId");
            return id;
        }

        public boolean isLimitAdTrackingEnabled() {
            Journal.call("AdvertisingIdClient.Info.isLimitAdTrackingEnabled");
            return limitAdTracking;
        }

        @Override
        public String toString() {
            return "Info(id=" + id + ", limitAdTracking=" + limitAdTracking + ")";
        }
    }
}
