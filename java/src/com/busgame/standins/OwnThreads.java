package com.busgame.standins;

/**
 * Callbacks that run each on a new thread of their own ("pelvo-own-N"), outside any queue, so that
 * they can overlap one another. Each is tracked from its start to its end, so that a test can wait
 * until all are done. A task that throws is recorded in {@link Failures}.
 */
public final class OwnThreads {
    private static int running;
    private static int started;

    private OwnThreads() {}

    public static void start(Runnable task, long delayMillis) {
        final String name;
        synchronized (OwnThreads.class) {
            ++running;
            name = "pelvo-own-" + ++started;
        }
        final Thread thread = new Thread(() -> {
            try {
                if (delayMillis > 0) {
                    Thread.sleep(delayMillis);
                }
                task.run();
            } catch (Throwable failure) {
                Failures.record(failure);
            } finally {
                synchronized (OwnThreads.class) {
                    --running;
                    OwnThreads.class.notifyAll();
                }
            }
        }, name);
        thread.setDaemon(true);
        thread.start();
    }

    public static synchronized boolean isIdle() {
        return running == 0;
    }

    /** Waits until no such thread runs; false when the timeout passed first. */
    public static synchronized boolean awaitIdle(long timeoutMillis) {
        final long deadline = System.currentTimeMillis() + timeoutMillis;
        while (running > 0) {
            final long left = deadline - System.currentTimeMillis();
            if (left <= 0) {
                return false;
            }
            try {
                OwnThreads.class.wait(left);
            } catch (InterruptedException interrupted) {
                Thread.currentThread().interrupt();
                return false;
            }
        }
        return true;
    }
}
