package com.busgame.engine.bridge;

import java.lang.ref.Cleaner;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * The one invocation handler behind every C++ interface implementation (engine::AndroidJavaProxy).
 * It holds only the id of its C++ peer in the native peer table, never a pointer; when the proxy
 * becomes unreachable the cleaner releases that table entry. hashCode and equals are identity,
 * answered here; every other method, toString included, goes to the peer on the calling thread.
 */
public final class NativeProxyHandler implements InvocationHandler {
    private static final Cleaner CLEANER = Cleaner.create();
    private static final Object[] NO_ARGS = new Object[0];

    private final long peer;

    private NativeProxyHandler(long peer) {
        this.peer = peer;
    }

    /** Called from C++: a new proxy for {@code iface} answered by table entry {@code peer}. */
    public static Object create(Class<?> iface, long peer) {
        ClassLoader loader = iface.getClassLoader() != null
                ? iface.getClassLoader() : NativeProxyHandler.class.getClassLoader();
        Object proxy = Proxy.newProxyInstance(loader, new Class<?>[] {iface}, new NativeProxyHandler(peer));
        CLEANER.register(proxy, new Release(peer));
        return proxy;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        if (method.getDeclaringClass() == Object.class) {
            if (method.getName().equals("hashCode")) {
                return System.identityHashCode(proxy);
            }
            if (method.getName().equals("equals")) {
                return proxy == args[0];
            }
        }
        Class<?> returnType = method.getReturnType();
        Object result = invokeNative(peer, method.getName(), args == null ? NO_ARGS : args, returnType);
        // The native side answers null when the peer failed; a primitive result then gets its default
        // instead of the NullPointerException that Proxy would throw at the caller.
        return result == null && returnType.isPrimitive() ? defaultOf(returnType) : result;
    }

    private static Object defaultOf(Class<?> type) {
        if (type == boolean.class) return Boolean.FALSE;
        if (type == char.class) return (char) 0;
        if (type == byte.class) return (byte) 0;
        if (type == short.class) return (short) 0;
        if (type == int.class) return 0;
        if (type == long.class) return 0L;
        if (type == float.class) return 0f;
        if (type == double.class) return 0d;
        return null;
    }

    private static native Object invokeNative(long peer, String method, Object[] args, Class<?> returnType);

    private static native void releaseNative(long peer);

    private static final class Release implements Runnable {
        private final long peer;

        Release(long peer) {
            this.peer = peer;
        }

        @Override
        public void run() {
            releaseNative(peer);
        }
    }
}
