package com.pelvo.overseas.ad.entry.impl;

import com.busgame.standins.Journal;
import com.pelvo.overseas.ad.api.IErrorResult;

/** A failed load's code and message. */
public final class ErrorResult implements IErrorResult {
    private final int code;
    private final String message;

    public ErrorResult(int code, String message) {
        this.code = code;
        this.message = message;
    }

    @Override
    public int getErrCode() {
        Journal.call("ErrorResult.getErrCode");
        return code;
    }

    @Override
    public String getErrMsg() {
        Journal.call("ErrorResult.getErrMsg");
        return message;
    }

    @Override
    public String toString() {
        return Journal.describe("ErrorResult", "code", code, "msg", message);
    }
}
