package com.pelvo.overseas.ad.api;

import android.content.Context;
import com.busgame.standins.Journal;
import com.pelvo.overseas.ad.api.params.InitParams;
import com.pelvo.overseas.ad.entry.impl.OverseasSdk;

/**
 * The SDK's entry point. {@code init} returns at once; the SDK answers later on its own init thread
 * and keeps the callback for the life of the process.
 */
public final class AdLoaderManager {
    private static final AdLoaderManager INSTANCE = new AdLoaderManager();

    private AdLoaderManager() {}

    public static AdLoaderManager getInstance() {
        Journal.call("AdLoaderManager.getInstance");
        return INSTANCE;
    }

    public void openDebugLog(Context context) {
        Journal.call("AdLoaderManager.openDebugLog", "context", context);
        if (context == null) {
            throw new NullPointerException("context is null");
        }
        OverseasSdk.openDebugLog();
    }

    public void init(InitParams params, IInitCallback callback) {
        Journal.call("AdLoaderManager.init", "params", params, "callback", callback);
        OverseasSdk.init(params, callback);
    }

    @Override
    public String toString() {
        return "AdLoaderManager";
    }
}
