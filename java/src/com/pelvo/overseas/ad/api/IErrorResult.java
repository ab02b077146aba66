package com.pelvo.overseas.ad.api;

/** Why a load failed. */
public interface IErrorResult {
    int getErrCode();

    String getErrMsg();
}
