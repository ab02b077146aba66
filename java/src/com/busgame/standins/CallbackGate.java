package com.busgame.standins;

/**
 * A gate in front of the SDK stand-ins' callbacks into the game. While it is held, every callback that
 * reaches it waits there; {@link #release} lets all of them go at once, so that callbacks on several
 * threads reach the game together. A callback on the UI thread never waits (the UI thread is not
 * held).
 */
public final class CallbackGate {
    private static boolean held;
    private static int waiting;
    private static long generation;

    private CallbackGate() {}

    public static synchronized void hold() {
        held = true;
    }

    /** Opens the gate: the waiting callbacks go on, and later ones pass until the next hold. */
    public static synchronized void release() {
        held = false;
        ++generation;
        CallbackGate.class.notifyAll();
    }

    public static synchronized boolean isHeld() {
        return held;
    }

    /** The callbacks waiting at the gate now. */
    public static synchronized int waiting() {
        return waiting;
    }

    /** Waits until {@code count} callbacks wait at the gate; false when the timeout passed first. */
    public static synchronized boolean awaitWaiting(int count, long timeoutMillis) {
        final long deadline = System.currentTimeMillis() + timeoutMillis;
        while (waiting < count) {
            final long left = deadline - System.currentTimeMillis();
            if (left <= 0 || !waitOn(left)) {
                return false;
            }
        }
        return true;
    }

    /** Called by a callback before it reaches the game: waits while the gate is held. */
    public static synchronized void pass() {
        if (!held || UiThread.isCurrent()) {
            return;
        }
        final long arrived = generation;
        ++waiting;
        CallbackGate.class.notifyAll();
        while (held && generation == arrived) {
            if (!waitOn(0)) {
                break;
            }
        }
        --waiting;
    }

    private static boolean waitOn(long millis) {
        try {
            CallbackGate.class.wait(millis);
            return true;
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
            return false;
        }
    }
}
