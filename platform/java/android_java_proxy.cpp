#include "platform/java/android_java_proxy.h"

#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/java/java_class_info.h"
#include "platform/java/java_exception.h"
#include "platform/java/java_runtime.h"
#include "platform/java/java_string.h"
#include "platform/java/jni_known.h"
#include "platform/java/no_destructor.h"

namespace engine {
namespace {

using jni::ValueKind;

class PeerTable {
  public:
    jlong Add(std::shared_ptr<AndroidJavaProxy> peer) {
        const std::lock_guard lock(mutex_);
        const jlong id = nextId_++;
        peers_.emplace(id, std::move(peer));
        return id;
    }
    std::shared_ptr<AndroidJavaProxy> Find(jlong id) {
        const std::lock_guard lock(mutex_);
        const auto it = peers_.find(id);
        return it == peers_.end() ? nullptr : it->second;
    }
    void Remove(jlong id) {
        std::shared_ptr<AndroidJavaProxy> last;  // let go outside the lock: a peer's destructor may call Java
        const std::lock_guard lock(mutex_);
        if (const auto it = peers_.find(id); it != peers_.end()) {
            last = std::move(it->second);
            peers_.erase(it);
        }
    }
    std::size_t Size() {
        const std::lock_guard lock(mutex_);
        return peers_.size();
    }

  private:
    std::mutex mutex_;
    std::unordered_map<jlong, std::shared_ptr<AndroidJavaProxy>> peers_;
    jlong nextId_ = 1;
};

PeerTable& Peers() {
    static jni::NoDestructor<PeerTable> peers;
    return *peers;
}

std::string Describe(const JavaValue& value) {
    static constexpr const char* kNames[] = {"null",  "bool",   "int",    "long",
                                             "float", "double", "string", "object"};
    return kNames[value.index()];
}

// A proxy's answer as the object java.lang.reflect.Proxy expects for `returnType`: a primitive
// result boxed in its box, anything else as it is. Throws when it does not fit.
jni::LocalRef ToJava(JNIEnv* env, const JavaValue& value, jclass returnType) {
    const jni::Known& known = jni::Known::Get();
    const ValueKind kind = known.Classify(env, returnType);
    if (kind == ValueKind::Void) return {};
    auto box = [&](ValueKind boxKind, jvalue primitive) { return known.BoxOf(boxKind).Wrap(env, primitive); };
    // The box the method's type asks for (a primitive, or Integer, Object and the like).
    auto target = [&](ValueKind natural) {
        if (!jni::IsReference(kind)) return kind;
        for (const ValueKind k : jni::kPrimitiveKinds) {
            if (env->IsSameObject(returnType, known.BoxOf(k).boxClass.get())) return k;
        }
        return natural;
    };
    auto number = [&](ValueKind own, double asDouble, std::int64_t asLong) -> jni::LocalRef {
        const ValueKind to = target(own);
        if (!jni::Widens(own, to)) {
            throw std::invalid_argument(
                fmt::format("a {} answer does not fit a {} result", Describe(value), jni::KindName(to)));
        }
        jvalue v{};
        switch (to) {
            case ValueKind::Int:
                v.i = static_cast<jint>(asLong);
                break;
            case ValueKind::Long:
                v.j = asLong;
                break;
            case ValueKind::Float:
                v.f = static_cast<jfloat>(asDouble);
                break;
            default:
                v.d = asDouble;
                break;
        }
        return box(to, v);
    };
    jni::LocalRef result;
    if (std::holds_alternative<std::monostate>(value)) {
        return {};
    } else if (const bool* b = std::get_if<bool>(&value)) {
        jvalue v{};
        v.z = *b ? JNI_TRUE : JNI_FALSE;
        result = box(ValueKind::Boolean, v);
    } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
        result = number(ValueKind::Int, *i, *i);
    } else if (const auto* j = std::get_if<std::int64_t>(&value)) {
        result = number(ValueKind::Long, static_cast<double>(*j), *j);
    } else if (const auto* f = std::get_if<float>(&value)) {
        result = number(ValueKind::Float, *f, 0);
    } else if (const auto* d = std::get_if<double>(&value)) {
        result = number(ValueKind::Double, *d, 0);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        result = jni::ToJavaString(env, *s);
    } else {
        const auto& object = std::get<AndroidJavaObject>(value);
        result = jni::LocalRef(env, object ? env->NewLocalRef(object.GetRawObject()) : nullptr);
    }
    const jclass expected = jni::IsReference(kind) ? returnType : known.BoxOf(kind).boxClass.as<jclass>();
    if (result && !env->IsInstanceOf(result.get(), expected)) {
        throw std::invalid_argument(
            fmt::format("a {} answer does not fit the method's result type", Describe(value)));
    }
    return result;
}

jobject JNICALL InvokeNative(JNIEnv* env, jclass, jlong peer, jstring method, jobjectArray args,
                             jclass returnType) noexcept {
    std::string where = "AndroidJavaProxy";
    try {
        const std::shared_ptr<AndroidJavaProxy> proxy = Peers().Find(peer);
        const std::string name = jni::FromJavaString(env, method);
        if (!proxy) {
            Debug::LogError(fmt::format("AndroidJavaProxy: {} called on a released proxy", name));
            return nullptr;
        }
        where = fmt::format("AndroidJavaProxy {}.{}", proxy->InterfaceName(), name);
        std::vector<JavaValue> values;
        const jsize count = env->GetArrayLength(args);
        values.reserve(static_cast<std::size_t>(count));
        for (jsize i = 0; i < count; ++i) {
            const jni::LocalRef arg(env, env->GetObjectArrayElement(args, i));
            jni::ThrowIfPending(env);
            values.push_back(detail::ToValue(env, arg.get()));
        }
        const JavaValue result =
            name == "toString" && values.empty() ? JavaValue(proxy->ToString()) : proxy->Invoke(name, values);
        return ToJava(env, result, returnType).release();
    } catch (const std::exception& error) {
        Debug::LogException(error, where);
    } catch (...) {
        Debug::LogError(where + ": an unknown exception");
    }
    return nullptr;
}

void JNICALL ReleaseNative(JNIEnv*, jclass, jlong peer) noexcept {
    try {
        Peers().Remove(peer);
    } catch (const std::exception& error) {
        Debug::LogException(error, "AndroidJavaProxy release");
    }
}

}  // namespace

AndroidJavaProxy::AndroidJavaProxy(std::string_view interfaceName)
    : interface_(&jni::ClassInfo::ForName(JavaRuntime::Env(), interfaceName)), interfaceName_(interfaceName) {
}

JavaValue AndroidJavaProxy::Invoke(std::string_view methodName, std::span<const JavaValue>) {
    Debug::LogWarning(fmt::format("AndroidJavaProxy {}: no handler for {}", interfaceName_, methodName));
    return {};
}

std::string AndroidJavaProxy::ToString() const {
    return "AndroidJavaProxy(" + interfaceName_ + ")";
}

jclass AndroidJavaProxy::InterfaceClass() const {
    return interface_->Class();
}

AndroidJavaObject AndroidJavaProxy::GetProxyObject() {
    JNIEnv* env = JavaRuntime::Env();
    const std::lock_guard lock(mutex_);
    if (const jni::LocalRef alive = javaObject_.Lock(env)) return AndroidJavaObject::Wrap(env, alive.get());
    const jni::Known& known = jni::Known::Get();
    const jlong id = Peers().Add(shared_from_this());
    try {
        const jni::LocalRef created(
            env, env->CallStaticObjectMethod(known.proxyHandlerClass.as<jclass>(), known.proxyHandlerCreate,
                                             interface_->Class(), id));
        jni::ThrowIfPending(env);
        javaObject_ = jni::WeakGlobalRef::From(env, created.get());
        return AndroidJavaObject::Wrap(env, created.get());
    } catch (...) {
        Peers().Remove(id);
        throw;
    }
}

std::size_t AndroidJavaProxy::LivePeers() {
    return Peers().Size();
}

namespace jni {

void RegisterProxyNatives(JNIEnv* env) {
    const JNINativeMethod methods[] = {
        {const_cast<char*>("invokeNative"),
         const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;Ljava/lang/Class;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&InvokeNative)},
        {const_cast<char*>("releaseNative"), const_cast<char*>("(J)V"),
         reinterpret_cast<void*>(&ReleaseNative)},
    };
    env->RegisterNatives(Known::Get().proxyHandlerClass.as<jclass>(), methods, 2);
    ThrowIfPending(env);
}

}  // namespace jni
}  // namespace engine
