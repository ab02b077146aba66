package com.busgame.bridgetest;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicLong;

/** Java code that calls C++ proxies, the way the SDKs call their listeners. */
public final class Callers {
    private Callers() {
    }

    /** Every thread calls {@code calls} times, all released at once; returns the sum of the answers. */
    public static long callFromThreads(Callback callback, int threads, int calls) throws InterruptedException {
        AtomicLong sum = new AtomicLong();
        CountDownLatch start = new CountDownLatch(1);
        List<Thread> started = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            final int thread = t;
            Thread worker = new Thread(() -> {
                try {
                    start.await();
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                    return;
                }
                for (int i = 0; i < calls; ++i) {
                    sum.addAndGet(callback.onCall(thread, i));
                }
            });
            worker.start();
            started.add(worker);
        }
        start.countDown();
        for (Thread worker : started) {
            worker.join();
        }
        return sum.get();
    }

    public static String text(Callback callback, String text) {
        return callback.onText(text);
    }

    /** Each kind of result the C++ side gives, in one line. */
    public static String results(Callback callback) {
        callback.onVoid();
        return callback.onBool(true) + " " + callback.onLong(1L << 40) + " " + callback.onFloat(0.5f) + " "
                + callback.onDouble(0.25) + " " + callback.onObject("o") + " " + callback.onBoxed();
    }

    /** Calls a failing peer; Java gets the defaults and goes on. */
    public static String survive(Callback callback) {
        return callback.onCall(1, 2) + " " + callback.onText("x") + " " + callback.onBool(true) + " "
                + callback.onDouble(1.0) + " " + callback.onBoxed();
    }

    public static String identity(Object proxy, Object other) {
        return proxy.toString() + " " + (proxy.hashCode() == System.identityHashCode(proxy)) + " "
                + proxy.equals(proxy) + " " + proxy.equals(other);
    }

    public static void run(Runnable runnable) {
        runnable.run();
    }

    public static void runOnThread(Runnable runnable) throws InterruptedException {
        Thread thread = new Thread(runnable);
        thread.start();
        thread.join();
    }

    /** Calls once and keeps no reference. */
    public static int callOnce(Callback callback) {
        return callback.onCall(0, 0);
    }
}
