package com.busgame.standins;

import java.util.HashSet;
import java.util.Set;
import java.util.concurrent.ScheduledFuture;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * A named group of daemon threads on which an SDK stand-in runs its own work and its callbacks. Every
 * task is tracked from scheduling to its end, so a test can wait until the group is idle, and a reset
 * can cancel what has not started yet. A task that throws is recorded in {@link Failures}.
 */
public final class Worker {
    private final String name;
    private final ScheduledThreadPoolExecutor executor;
    private final Set<Task> scheduled = new HashSet<>();
    private int running;

    public Worker(String name, int threads) {
        this.name = name;
        final AtomicInteger counter = new AtomicInteger();
        executor = new ScheduledThreadPoolExecutor(threads, runnable -> {
            final String threadName = threads == 1 ? name : name + "-" + counter.incrementAndGet();
            final Thread thread = new Thread(runnable, threadName);
            thread.setDaemon(true);
            return thread;
        });
        executor.setRemoveOnCancelPolicy(true);
    }

    public synchronized void schedule(Runnable work, long delayMillis) {
        final Task task = new Task(work);
        scheduled.add(task);
        task.future = executor.schedule(task, Math.max(0, delayMillis), TimeUnit.MILLISECONDS);
    }

    public boolean isWorkerThread() {
        final String threadName = Thread.currentThread().getName();
        return threadName.equals(name) || threadName.startsWith(name + "-");
    }

    public synchronized boolean isIdle() {
        return scheduled.isEmpty() && running == 0;
    }

    /** Waits until nothing is scheduled or running; false when the timeout passed first. */
    public synchronized boolean awaitIdle(long timeoutMillis) {
        if (isWorkerThread()) {
            throw new IllegalStateException(name + " cannot wait for itself to become idle");
        }
        final long deadline = System.currentTimeMillis() + timeoutMillis;
        while (!isIdle()) {
            final long left = deadline - System.currentTimeMillis();
            if (left <= 0) {
                return false;
            }
            try {
                wait(left);
            } catch (InterruptedException interrupted) {
                Thread.currentThread().interrupt();
                return false;
            }
        }
        return true;
    }

    /** Cancels every task that has not started and waits (bounded) for the running ones. */
    public boolean cancelAll(long timeoutMillis) {
        synchronized (this) {
            for (Task task : scheduled) {
                task.future.cancel(false);
            }
            scheduled.clear();
            notifyAll();
        }
        return isWorkerThread() || awaitIdle(timeoutMillis);
    }

    private final class Task implements Runnable {
        private final Runnable work;
        private ScheduledFuture<?> future;

        Task(Runnable work) {
            this.work = work;
        }

        @Override
        public void run() {
            synchronized (Worker.this) {
                if (!scheduled.remove(this)) {
                    return;
                }
                ++running;
            }
            try {
                work.run();
            } catch (Throwable failure) {
                Failures.record(failure);
            } finally {
                synchronized (Worker.this) {
                    --running;
                    Worker.this.notifyAll();
                }
            }
        }
    }
}
