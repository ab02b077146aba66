package com.vorn.sdk;

/** Told of every change between background and foreground. */
public interface HostAppStateEventCallback {
    void onAppStateChanged(boolean isBackground);
}
