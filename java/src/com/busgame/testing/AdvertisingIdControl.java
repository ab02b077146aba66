package com.busgame.testing;

import com.google.android.gms.ads.identifier.AdvertisingIdClient;
import com.google.android.gms.ads.identifier.AdvertisingIdClient.Answer;

/** Control of the advertising-id client: how every following read answers until changed. */
public final class AdvertisingIdControl {
    public static final String DEFAULT_ID = AdvertisingIdClient.DEFAULT_ID;
    public static final String ZERO_ID = AdvertisingIdClient.ZERO_ID;

    private AdvertisingIdControl() {}

    /** An info object with this id (null allowed) and tracking not limited. */
    public static void setId(String id) {
        AdvertisingIdClient.script(Answer.ID, id, null);
    }

    /** The user limited ad tracking: the id reads all zeros. */
    public static void setLimited() {
        AdvertisingIdClient.script(Answer.LIMITED, null, null);
    }

    /** The client answers with no info object at all. */
    public static void setNullInfo() {
        AdvertisingIdClient.script(Answer.NULL_INFO, null, null);
    }

    /** The read throws a java.io.IOException with this message. */
    public static void failWithIoException(String message) {
        AdvertisingIdClient.script(Answer.IO_FAILURE, null, message);
    }

    /** The read throws GooglePlayServicesNotAvailableException, as on a phone without Play services. */
    public static void failNotAvailable() {
        AdvertisingIdClient.script(Answer.NOT_AVAILABLE, null, null);
    }
}
