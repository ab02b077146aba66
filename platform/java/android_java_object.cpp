#include "platform/java/android_java_object.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "platform/java/android_java_proxy.h"
#include "platform/java/java_class_info.h"
#include "platform/java/java_exception.h"
#include "platform/java/java_runtime.h"
#include "platform/java/java_string.h"
#include "platform/java/jni_known.h"

namespace engine {
namespace {

using jni::ValueKind;

const char* ArgName(const JavaArg& arg) {
    switch (arg.kind()) {
        case JavaArg::Kind::Bool:
            return "bool";
        case JavaArg::Kind::Int:
            return "int";
        case JavaArg::Kind::Long:
            return "long";
        case JavaArg::Kind::Float:
            return "float";
        case JavaArg::Kind::Double:
            return "double";
        case JavaArg::Kind::String:
            return "String";
        case JavaArg::Kind::Null:
            return "null";
        case JavaArg::Kind::Object:
            return "object";
        case JavaArg::Kind::Proxy:
            return "proxy";
    }
    return "?";
}

AndroidJavaException NoSuchMethod(const jni::ClassInfo& type, bool isStatic, std::string_view method,
                                  std::span<const JavaArg> args) {
    std::string list;
    for (const JavaArg& arg : args) list += (list.empty() ? "" : ", ") + std::string(ArgName(arg));
    const std::string what = method == "<init>"
                                 ? "no constructor"
                                 : fmt::format("no {}method '{}'", isStatic ? "static " : "", method);
    return AndroidJavaException("java.lang.NoSuchMethodError",
                                fmt::format("{} of {} takes ({})", what, type.Name(), list));
}

// One primitive's JNI entry points and its jvalue member, so that each call path over the eight
// primitives is written once: WithPrimitive(kind, f) calls f with the kind's table.
template <ValueKind K>
struct PrimitiveOps;

#define BUSGAME_PRIMITIVE_OPS(Kind, member)                                    \
    template <>                                                                \
    struct PrimitiveOps<ValueKind::Kind> {                                     \
        static constexpr auto slot = &jvalue::member;                          \
        static constexpr auto call = &JNIEnv::Call##Kind##MethodA;             \
        static constexpr auto callStatic = &JNIEnv::CallStatic##Kind##MethodA; \
        static constexpr auto get = &JNIEnv::Get##Kind##Field;                 \
        static constexpr auto getStatic = &JNIEnv::GetStatic##Kind##Field;     \
    }
BUSGAME_PRIMITIVE_OPS(Boolean, z);
BUSGAME_PRIMITIVE_OPS(Byte, b);
BUSGAME_PRIMITIVE_OPS(Char, c);
BUSGAME_PRIMITIVE_OPS(Short, s);
BUSGAME_PRIMITIVE_OPS(Int, i);
BUSGAME_PRIMITIVE_OPS(Long, j);
BUSGAME_PRIMITIVE_OPS(Float, f);
BUSGAME_PRIMITIVE_OPS(Double, d);
#undef BUSGAME_PRIMITIVE_OPS

template <class F>
void WithPrimitive(ValueKind kind, F&& visit) {
    switch (kind) {
        case ValueKind::Boolean:
            return visit(PrimitiveOps<ValueKind::Boolean>{});
        case ValueKind::Byte:
            return visit(PrimitiveOps<ValueKind::Byte>{});
        case ValueKind::Char:
            return visit(PrimitiveOps<ValueKind::Char>{});
        case ValueKind::Short:
            return visit(PrimitiveOps<ValueKind::Short>{});
        case ValueKind::Int:
            return visit(PrimitiveOps<ValueKind::Int>{});
        case ValueKind::Long:
            return visit(PrimitiveOps<ValueKind::Long>{});
        case ValueKind::Float:
            return visit(PrimitiveOps<ValueKind::Float>{});
        case ValueKind::Double:
            return visit(PrimitiveOps<ValueKind::Double>{});
        default:
            throw std::logic_error(fmt::format("{} is not a Java primitive", jni::KindName(kind)));
    }
}

AndroidJavaException WrongKind(ValueKind kind, const char* wanted) {
    return AndroidJavaException("java.lang.ClassCastException",
                                fmt::format("a {} result read as {}", jni::KindName(kind), wanted));
}

AndroidJavaException NullObject() {
    return AndroidJavaException("java.lang.NullPointerException", "a call on a null AndroidJavaObject");
}

std::string ArgKinds(std::span<const JavaArg> args) {
    std::string kinds;
    for (const JavaArg& arg : args) kinds += arg.KindCode();
    return kinds;
}

// The overload that takes these arguments: the call site's best candidate whose reference
// parameters accept the object and proxy arguments given.
const jni::Callable& Choose(JNIEnv* env, const jni::ClassInfo& type, const jni::CallSite& site,
                            std::span<const JavaArg> args) {
    for (const jni::Callable& callable : site.candidates) {
        bool fits = true;
        for (std::size_t i = 0; i < args.size() && fits; ++i) {
            const jclass param = callable.params[i].type.as<jclass>();
            if (args[i].kind() == JavaArg::Kind::Object) {
                fits = env->IsInstanceOf(args[i].object().GetRawObject(), param);
            } else if (args[i].kind() == JavaArg::Kind::Proxy) {
                fits = env->IsAssignableFrom(args[i].proxy().InterfaceClass(), param);
            }
        }
        if (fits) return callable;
    }
    throw NoSuchMethod(type, site.isStatic, site.name, args);
}

// The JNI argument array for one call; strings, boxes and proxies live as local references until
// the call is over.
class Marshalled {
  public:
    Marshalled(JNIEnv* env, const jni::Callable& callable, std::span<const JavaArg> args) {
        values_ = args.size() <= stack_.size() ? stack_.data() : (heap_.resize(args.size()), heap_.data());
        for (std::size_t i = 0; i < args.size(); ++i)
            values_[i] = Convert(env, args[i], callable.params[i].kind);
    }
    const jvalue* values() const { return values_; }

  private:
    jvalue Convert(JNIEnv* env, const JavaArg& arg, ValueKind param) {
        jvalue value{};
        switch (arg.kind()) {
            case JavaArg::Kind::String:
                value.l = Keep(jni::ToJavaString(env, arg.text()));
                return value;
            case JavaArg::Kind::Null:
                return value;
            case JavaArg::Kind::Object:
                value.l = arg.object().GetRawObject();
                return value;
            case JavaArg::Kind::Proxy: {
                const AndroidJavaObject proxy = arg.proxy().GetProxyObject();
                value.l = Keep(jni::LocalRef(env, env->NewLocalRef(proxy.GetRawObject())));
                return value;
            }
            default:
                break;
        }
        const ValueKind own = OwnKind(arg.kind());
        if (jni::IsReference(param)) {
            value.l = Keep(jni::Known::Get().BoxOf(own).Wrap(env, arg.primitive()));
            return value;
        }
        return Widen(arg.primitive(), own, param);
    }

    static ValueKind OwnKind(JavaArg::Kind kind) {
        switch (kind) {
            case JavaArg::Kind::Bool:
                return ValueKind::Boolean;
            case JavaArg::Kind::Int:
                return ValueKind::Int;
            case JavaArg::Kind::Long:
                return ValueKind::Long;
            case JavaArg::Kind::Float:
                return ValueKind::Float;
            default:
                return ValueKind::Double;
        }
    }

    static jvalue Widen(const jvalue& from, ValueKind own, ValueKind to) {
        jvalue value{};
        const std::int64_t integral = own == ValueKind::Int ? from.i : from.j;
        switch (to) {
            case ValueKind::Boolean:
                value.z = from.z;
                break;
            case ValueKind::Int:
                value.i = from.i;
                break;
            case ValueKind::Long:
                value.j = integral;
                break;
            case ValueKind::Float:
                value.f = own == ValueKind::Float ? from.f : static_cast<float>(integral);
                break;
            default:
                value.d = own == ValueKind::Double  ? from.d
                          : own == ValueKind::Float ? static_cast<double>(from.f)
                                                    : static_cast<double>(integral);
        }
        return value;
    }

    jobject Keep(jni::LocalRef ref) { return locals_.emplace_back(std::move(ref)).get(); }

    std::array<jvalue, 8> stack_{};
    std::vector<jvalue> heap_;
    jvalue* values_ = nullptr;
    std::vector<jni::LocalRef> locals_;
};

detail::RawResult CallMethod(JNIEnv* env, jclass type, jobject target, const jni::Callable& callable,
                             const jvalue* args) {
    detail::RawResult raw{callable.result, {}, {}};
    const jmethodID id = callable.id;
    if (callable.result == ValueKind::Void) {
        target ? env->CallVoidMethodA(target, id, args) : env->CallStaticVoidMethodA(type, id, args);
    } else if (jni::IsReference(callable.result)) {
        raw.object = jni::LocalRef(env, target ? env->CallObjectMethodA(target, id, args)
                                               : env->CallStaticObjectMethodA(type, id, args));
    } else {
        WithPrimitive(callable.result, [&]<class Ops>(Ops) {
            raw.value.*Ops::slot =
                target ? (env->*Ops::call)(target, id, args) : (env->*Ops::callStatic)(type, id, args);
        });
    }
    jni::ThrowIfPending(env);
    return raw;
}

// The primitive in a result: the result itself, or the value of the box it holds.
std::pair<ValueKind, jvalue> Primitive(detail::RawResult& raw, const char* wanted) {
    if (!jni::IsReference(raw.kind)) return {raw.kind, raw.value};
    if (!raw.object)
        throw AndroidJavaException("java.lang.NullPointerException",
                                   fmt::format("a null result read as {}", wanted));
    JNIEnv* env = JavaRuntime::Env();
    const jni::Known& known = jni::Known::Get();
    for (const ValueKind kind : jni::kPrimitiveKinds) {
        const jni::Box& box = known.BoxOf(kind);
        if (!env->IsInstanceOf(raw.object.get(), box.boxClass.as<jclass>())) continue;
        jvalue value{};
        const jvalue noArgs{};
        WithPrimitive(kind, [&]<class Ops>(Ops) {
            value.*Ops::slot = (env->*Ops::call)(raw.object.get(), box.unbox, &noArgs);
        });
        jni::ThrowIfPending(env);
        return {kind, value};
    }
    throw WrongKind(raw.kind, wanted);
}

// A Java primitive read as the C++ type of `to`, by Java's widening rules.
template <class T>
T Number(detail::RawResult& raw, ValueKind to, const char* wanted) {
    const auto [kind, bits] = Primitive(raw, wanted);
    const jvalue value = bits;  // clang 14 lets no lambda capture a structured binding
    if (kind == ValueKind::Boolean || !jni::Widens(kind, to)) throw WrongKind(kind, wanted);
    T number{};
    WithPrimitive(kind, [&]<class Ops>(Ops) { number = static_cast<T>(value.*Ops::slot); });
    return number;
}

}  // namespace

AndroidJavaObject::AndroidJavaObject(std::string_view className, std::span<const JavaArg> args) {
    JNIEnv* env = JavaRuntime::Env();
    const jni::ClassInfo& type = jni::ClassInfo::ForName(env, className);
    auto shared = std::make_shared<Shared>();
    shared->ref = jni::GlobalRef::From(env, jni::LocalRef(env, detail::Construct(type, args)).get());
    shared->type.store(&type);
    shared_ = std::move(shared);
}

AndroidJavaObject AndroidJavaObject::Wrap(JNIEnv* env, jobject object) {
    if (object == nullptr) return {};
    auto shared = std::make_shared<Shared>();
    shared->ref = jni::GlobalRef::From(env, object);
    return AndroidJavaObject(std::move(shared));
}

jclass AndroidJavaObject::GetRawClass() const {
    return shared_ ? Class().Class() : nullptr;
}

bool operator==(const AndroidJavaObject& a, const AndroidJavaObject& b) {
    if (!a || !b) return !a && !b;
    return JavaRuntime::Env()->IsSameObject(a.GetRawObject(), b.GetRawObject()) == JNI_TRUE;
}

jobject AndroidJavaObject::Target() const {
    if (!shared_) throw NullObject();
    return shared_->ref.get();
}

const jni::ClassInfo& AndroidJavaObject::Class() const {
    if (!shared_) throw NullObject();
    if (const jni::ClassInfo* type = shared_->type.load()) return *type;
    const jni::ClassInfo& type = jni::ClassInfo::ForObject(JavaRuntime::Env(), shared_->ref.get());
    shared_->type.store(&type);
    return type;
}

namespace detail {

RawResult Invoke(const jni::ClassInfo& type, jobject target, std::string_view method,
                 std::span<const JavaArg> args) {
    JNIEnv* env = JavaRuntime::Env();
    const jni::CallSite& site = type.Methods(env, method, target == nullptr, ArgKinds(args));
    const jni::Callable& callable = Choose(env, type, site, args);
    const Marshalled marshalled(env, callable, args);
    return CallMethod(env, type.Class(), target, callable, marshalled.values());
}

jobject Construct(const jni::ClassInfo& type, std::span<const JavaArg> args) {
    JNIEnv* env = JavaRuntime::Env();
    const jni::Callable& callable = Choose(env, type, type.Constructors(env, ArgKinds(args)), args);
    const Marshalled marshalled(env, callable, args);
    jni::LocalRef object(env, env->NewObjectA(type.Class(), callable.id, marshalled.values()));
    jni::ThrowIfPending(env);
    return object.release();
}

RawResult ReadField(const jni::ClassInfo& type, jobject target, std::string_view name) {
    JNIEnv* env = JavaRuntime::Env();
    const jni::FieldInfo& field = type.Field(env, name, target == nullptr);
    const jclass cls = type.Class();
    const jfieldID id = field.id;
    RawResult raw{field.kind, {}, {}};
    if (jni::IsReference(field.kind)) {
        raw.object =
            jni::LocalRef(env, target ? env->GetObjectField(target, id) : env->GetStaticObjectField(cls, id));
    } else {
        WithPrimitive(field.kind, [&]<class Ops>(Ops) {
            raw.value.*Ops::slot = target ? (env->*Ops::get)(target, id) : (env->*Ops::getStatic)(cls, id);
        });
    }
    jni::ThrowIfPending(env);
    return raw;
}

bool ToBool(RawResult&& raw) {
    const auto [kind, value] = Primitive(raw, "bool");
    if (kind != ValueKind::Boolean) throw WrongKind(kind, "bool");
    return value.z == JNI_TRUE;
}

std::int32_t ToInt(RawResult&& raw) {
    return Number<std::int32_t>(raw, ValueKind::Int, "int");
}
std::int64_t ToLong(RawResult&& raw) {
    return Number<std::int64_t>(raw, ValueKind::Long, "long");
}
float ToFloat(RawResult&& raw) {
    return Number<float>(raw, ValueKind::Float, "float");
}
double ToDouble(RawResult&& raw) {
    return Number<double>(raw, ValueKind::Double, "double");
}

std::optional<std::string> ToNullableString(RawResult&& raw) {
    if (!jni::IsReference(raw.kind)) throw WrongKind(raw.kind, "String");
    if (!raw.object) return std::nullopt;
    JNIEnv* env = JavaRuntime::Env();
    if (raw.kind != ValueKind::String &&
        !env->IsInstanceOf(raw.object.get(), jni::Known::Get().stringClass.as<jclass>())) {
        throw WrongKind(raw.kind, "String");
    }
    return jni::FromJavaString(env, raw.object.as<jstring>());
}

AndroidJavaObject ToObject(RawResult&& raw) {
    if (!jni::IsReference(raw.kind)) throw WrongKind(raw.kind, "object");
    return AndroidJavaObject::Wrap(JavaRuntime::Env(), raw.object.get());
}

JavaValue ToValue(RawResult&& raw) {
    const jvalue& v = raw.value;
    switch (raw.kind) {
        case ValueKind::Void:
            return {};
        case ValueKind::Boolean:
            return v.z == JNI_TRUE;
        case ValueKind::Byte:
            return std::int32_t{v.b};
        case ValueKind::Char:
            return std::int32_t{v.c};
        case ValueKind::Short:
            return std::int32_t{v.s};
        case ValueKind::Int:
            return std::int32_t{v.i};
        case ValueKind::Long:
            return std::int64_t{v.j};
        case ValueKind::Float:
            return v.f;
        case ValueKind::Double:
            return v.d;
        default:
            return ToValue(JavaRuntime::Env(), raw.object.get());
    }
}

JavaValue ToValue(JNIEnv* env, jobject object) {
    if (object == nullptr) return {};
    const jni::Known& known = jni::Known::Get();
    if (env->IsInstanceOf(object, known.stringClass.as<jclass>())) {
        return jni::FromJavaString(env, static_cast<jstring>(object));
    }
    for (const ValueKind kind : jni::kPrimitiveKinds) {
        if (env->IsInstanceOf(object, known.BoxOf(kind).boxClass.as<jclass>())) {
            RawResult raw{ValueKind::Object, {}, jni::LocalRef(env, env->NewLocalRef(object))};
            const auto [unboxed, value] = Primitive(raw, "value");
            return ToValue(RawResult{unboxed, value, {}});
        }
    }
    return AndroidJavaObject::Wrap(env, object);
}

}  // namespace detail
}  // namespace engine
