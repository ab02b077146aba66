package com.busgame.bridgetest;

/** The interface the bridge tests implement in C++. */
public interface Callback {
    int onCall(int thread, int index);

    String onText(String text);

    void onVoid();

    boolean onBool(boolean value);

    long onLong(long value);

    float onFloat(float value);

    double onDouble(double value);

    Object onObject(Object value);

    Integer onBoxed();
}
