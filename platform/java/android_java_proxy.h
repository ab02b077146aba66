#pragma once
// A Java interface implemented in C++. Subclass, override Invoke (and ToString if wanted), make it
// with std::make_shared and pass it as a call argument: Java receives a java.lang.reflect.Proxy whose
// one invocation handler (NativeProxyHandler in our jar) calls Invoke by method name, on whichever
// Java thread called the interface method, with the arguments unboxed into JavaValues.
//
// Java holds the proxy by an id in a peer table, never by pointer; the entry keeps this C++ peer
// alive for as long as Java can reach the proxy, and Java's cleaner drops it after the proxy is
// collected, so the last owner may let go on the cleaner thread: a peer's state must be safe to
// destroy on any thread. hashCode and equals are identity, toString is ToString().
//
// No C++ exception reaches Java: a throwing Invoke is logged (Debug::LogException) and Java gets
// null, or zero/false for a primitive result, and carries on. The same holds for a result that does
// not fit the method's return type, which is logged as an error.

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "platform/java/android_java_object.h"
#include "platform/java/jni_refs.h"

namespace engine {

class AndroidJavaProxy : public std::enable_shared_from_this<AndroidJavaProxy> {
  public:
    // Throws AndroidJavaException when the interface is unknown.
    explicit AndroidJavaProxy(std::string_view interfaceName);
    virtual ~AndroidJavaProxy() = default;
    AndroidJavaProxy(const AndroidJavaProxy&) = delete;
    AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

    // One interface method called from Java. The default logs a warning and answers null.
    virtual JavaValue Invoke(std::string_view methodName, std::span<const JavaValue> args);
    virtual std::string ToString() const;

    const std::string& InterfaceName() const { return interfaceName_; }
    jclass InterfaceClass() const;
    // The Java proxy object, made on first use and the same one while Java still holds it. Needs the
    // peer to be owned by a std::shared_ptr.
    AndroidJavaObject GetProxyObject();

    // Entries in the peer table: proxies that Java may still call.
    static std::size_t LivePeers();

  private:
    const jni::ClassInfo* interface_;
    std::string interfaceName_;
    std::mutex mutex_;
    jni::WeakGlobalRef javaObject_;
};

namespace jni {
// Binds NativeProxyHandler's native methods; part of installing the VM.
void RegisterProxyNatives(JNIEnv* env);
}  // namespace jni

}  // namespace engine
