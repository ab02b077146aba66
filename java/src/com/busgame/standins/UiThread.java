package com.busgame.standins;

import java.util.ArrayDeque;

/**
 * The stand-in Android UI thread: one daemon thread named "main" draining a queue of runnables, as the
 * main looper does. Views check against it, the activity posts to it, and tests flush it. A task that
 * throws is recorded in {@link Failures} and the loop goes on (on a phone the app would crash).
 */
public final class UiThread {
    private static final ArrayDeque<Runnable> queue = new ArrayDeque<>();
    private static boolean running;
    private static final Thread thread = new Thread(UiThread::loop, "main");

    static {
        thread.setDaemon(true);
        thread.start();
    }

    private UiThread() {}

    public static boolean isCurrent() {
        return Thread.currentThread() == thread;
    }

    public static void post(Runnable task) {
        synchronized (queue) {
            queue.addLast(task);
            queue.notifyAll();
        }
    }

    /**
     * Waits until the queue is empty and no task runs; on the UI thread itself runs the queue inline.
     * Returns false when the timeout passed first.
     */
    public static boolean flush(long timeoutMillis) {
        if (isCurrent()) {
            Runnable task;
            while ((task = poll()) != null) {
                runGuarded(task);
            }
            return true;
        }
        final long deadline = System.currentTimeMillis() + timeoutMillis;
        synchronized (queue) {
            while (!queue.isEmpty() || running) {
                final long left = deadline - System.currentTimeMillis();
                if (left <= 0) {
                    return false;
                }
                waitOn(left);
            }
        }
        return true;
    }

    /** Drops the queued tasks and waits (bounded) for a running one to end. */
    public static boolean clear(long timeoutMillis) {
        synchronized (queue) {
            queue.clear();
            queue.notifyAll();
        }
        return flush(timeoutMillis);
    }

    private static Runnable poll() {
        synchronized (queue) {
            return queue.pollFirst();
        }
    }

    private static void loop() {
        while (true) {
            Runnable task;
            synchronized (queue) {
                running = false;
                queue.notifyAll();
                while (queue.isEmpty()) {
                    waitOn(0);
                }
                task = queue.pollFirst();
                running = true;
            }
            runGuarded(task);
        }
    }

    private static void runGuarded(Runnable task) {
        try {
            task.run();
        } catch (Throwable failure) {
            Failures.record(failure);
        }
    }

    private static void waitOn(long millis) {
        try {
            queue.wait(millis);
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }
}
