package com.busgame.standins;

import java.util.ArrayDeque;

/**
 * Runs tasks one after another, in the order given, on the threads of a {@link Worker}: the events of
 * one ad reach its listener in order even though the worker has several threads.
 */
public final class SerialQueue {
    private final Worker worker;
    private final ArrayDeque<Runnable> tasks = new ArrayDeque<>();
    private boolean draining;

    public SerialQueue(Worker worker) {
        this.worker = worker;
    }

    public void enqueue(Runnable task) {
        synchronized (this) {
            tasks.addLast(task);
            if (draining) {
                return;
            }
            draining = true;
        }
        worker.schedule(this::drain, 0);
    }

    private void drain() {
        while (true) {
            final Runnable task;
            synchronized (this) {
                task = tasks.pollFirst();
                if (task == null) {
                    draining = false;
                    return;
                }
            }
            try {
                task.run();
            } catch (Throwable failure) {
                Failures.record(failure);
            }
        }
    }
}
