package com.busgame.standins;

import java.util.Random;

/**
 * The desktop mode of the stand-ins: when on, they behave like a phone on a real network (most loads
 * fill after a short delay, the user closes a shown ad after a few seconds). Draws come from one seeded
 * generator so that a run can be repeated.
 */
public final class Desktop {
    public static final double FILL_RATE = 0.85;
    public static final long INIT_DELAY_MILLIS = 600;
    public static final long LOAD_DELAY_MIN_MILLIS = 300;
    public static final long LOAD_DELAY_MAX_MILLIS = 1500;
    public static final long EXPOSE_DELAY_MILLIS = 200;
    public static final long SHOW_MIN_MILLIS = 3000;
    public static final long SHOW_MAX_MILLIS = 6000;

    private static volatile boolean enabled;
    private static final Random random = new Random(1);

    private Desktop() {}

    public static boolean isEnabled() {
        return enabled;
    }

    public static void setEnabled(boolean on) {
        enabled = on;
    }

    public static void setSeed(long seed) {
        synchronized (random) {
            random.setSeed(seed);
        }
    }

    public static boolean chance(double probability) {
        synchronized (random) {
            return random.nextDouble() < probability;
        }
    }

    public static long between(long min, long max) {
        synchronized (random) {
            return min + (long) (random.nextDouble() * (max - min));
        }
    }
}
