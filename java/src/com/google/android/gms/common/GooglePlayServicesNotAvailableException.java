package com.google.android.gms.common;

/** Thrown when Google Play services are missing from the device. */
public final class GooglePlayServicesNotAvailableException extends Exception {
    private static final long serialVersionUID = 1L;

    public final int errorCode;

    public GooglePlayServicesNotAvailableException(int errorCode) {
        super("Google Play services not available, error code " + errorCode);
        this.errorCode = errorCode;
    }
}
