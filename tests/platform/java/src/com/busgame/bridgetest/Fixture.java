package com.busgame.bridgetest;

import java.util.ArrayList;
import java.util.List;

/** What the bridge tests call: fields and methods of every kind, overloads, nested classes, throws. */
public class Fixture {
    public static boolean BOOL = true;
    public static byte BYTE = -7;
    public static char CHAR = 'x';
    public static short SHORT = -300;
    public static int INT = 123456;
    public static long LONG = 1L << 40;
    public static float FLOAT = 1.5f;
    public static double DOUBLE = 2.25;
    public static String TEXT = "static text";
    public static String EMPTY_TEXT = "";
    public static String NULL_TEXT = null;
    public static Integer BOXED = 42;
    public static final Object OBJECT = new StringBuilder("builder");

    public int counter;
    public String name = "unnamed";

    public Fixture() {
    }

    public Fixture(String name) {
        this.name = name;
    }

    public Fixture(int counter) {
        this.counter = counter;
    }

    public int add(int amount) {
        counter += amount;
        return counter;
    }

    public String getName() {
        return name;
    }

    // Every argument kind comes back as it went.
    public static boolean echoBool(boolean v) { return v; }
    public static int echoInt(int v) { return v; }
    public static long echoLong(long v) { return v; }
    public static float echoFloat(float v) { return v; }
    public static double echoDouble(double v) { return v; }
    public static String echoString(String v) { return v; }
    public static Object echoObject(Object v) { return v; }
    public static void nothing() {
    }

    /** Tells Java's null and "" apart, and shows every char that arrived. */
    public static String describe(String s) {
        return s == null ? "null" : "[" + s + "]:" + s.length();
    }

    public static String mixed(boolean z, int i, long j, float f, double d, String s, Object o) {
        return z + " " + i + " " + j + " " + f + " " + d + " " + s + " " + o;
    }

    // Overloads: the bridge picks by what the arguments can be assigned to.
    public static String pick(int v) { return "int"; }
    public static String pick(long v) { return "long"; }
    public static String pick(double v) { return "double"; }
    public static String pick(boolean v) { return "boolean"; }
    public static String pick(String v) { return "String"; }
    public static String pick(Object v) { return "Object"; }
    public static String pickRef(Object v) { return "Object"; }
    public static String pickRef(CharSequence v) { return "CharSequence"; }
    public static String pickRef(StringBuilder v) { return "StringBuilder"; }
    public static String pickRef(Number v) { return "Number"; }
    public static double widened(double v) { return v; }
    public static String boxed(Integer v) { return "Integer " + v; }
    public static String number(Number v) { return v.getClass().getSimpleName(); }

    public static void fail(String message) {
        throw new IllegalStateException(message);
    }

    public static Object boxedInt() { return 17; }
    public static Object text() { return "as object"; }

    public static class Inner {
        public static final String NAME = "inner";

        public static int twice(int v) {
            return 2 * v;
        }

        public static class Deeper {
            public static String where() {
                return "deeper";
            }
        }
    }

    public static class Thrower {
        public Thrower() {
            throw new UnsupportedOperationException("refused");
        }
    }

    private static final List<Object> HELD = new ArrayList<>();

    public static synchronized void hold(Object o) {
        HELD.add(o);
    }

    /** Calls every held callback once; the C++ peers must still be there. */
    public static synchronized int callHeld() {
        int sum = 0;
        for (Object o : HELD) {
            sum += ((Callback) o).onCall(0, 1);
        }
        return sum;
    }

    public static synchronized void dropAll() {
        HELD.clear();
    }

    public static void collectGarbage() throws InterruptedException {
        System.gc();
        Thread.sleep(5);
    }
}
