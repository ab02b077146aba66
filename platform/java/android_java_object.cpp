#include "platform/java/android_java_object.h"

#include <fmt/format.h>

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
        case JavaArg::Kind::Bool: return "bool";
        case JavaArg::Kind::Int: return "int";
        case JavaArg::Kind::Long: return "long";
        case JavaArg::Kind::Float: return "float";
        case JavaArg::Kind::Double: return "double";
        case JavaArg::Kind::String: return "String";
        case JavaArg::Kind::Null: return "null";
        case JavaArg::Kind::Object: return "object";
        case JavaArg::Kind::Proxy: return "proxy";
    }
    return "?";
}

AndroidJavaException NoSuchMethod(const jni::ClassInfo& type, bool isStatic, std::string_view method,
                                  std::span<const JavaArg> args) {
    std::string list;
    for (const JavaArg& arg : args) list += (list.empty() ? "" : ", ") + std::string(ArgName(arg));
    const std::string what = method == "<init>" ? "no constructor" : fmt::format("no {}method '{}'", isStatic ? "static " : "", method);
    return AndroidJavaException("java.lang.NoSuchMethodError", fmt::format("{} of {} takes ({})", what, type.Name(), list));
}

AndroidJavaException WrongKind(ValueKind kind, const char* wanted) {
    return AndroidJavaException("java.lang.ClassCastException", fmt::format("a {} result read as {}", jni::KindName(kind), wanted));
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
        for (std::size_t i = 0; i < args.size(); ++i) values_[i] = Convert(env, args[i], callable.params[i].kind);
    }
    const jvalue* values() const { return values_; }

private:
    jvalue Convert(JNIEnv* env, const JavaArg& arg, ValueKind param) {
        jvalue value{};
        switch (arg.kind()) {
            case JavaArg::Kind::String: value.l = Keep(jni::ToJavaString(env, arg.text())); return value;
            case JavaArg::Kind::Null: return value;
            case JavaArg::Kind::Object: value.l = arg.object().GetRawObject(); return value;
            case JavaArg::Kind::Proxy: {
                const AndroidJavaObject proxy = arg.proxy().GetProxyObject();
                value.l = Keep(jni::LocalRef(env, env->NewLocalRef(proxy.GetRawObject())));
                return value;
            }
            default: break;
        }
        const ValueKind own = OwnKind(arg.kind());
        if (jni::IsReference(param)) {
            const jni::Box& box = jni::Known::Get().BoxOf(own);
            const jvalue primitive = arg.primitive();
            jni::LocalRef boxed(env, env->CallStaticObjectMethodA(box.boxClass.as<jclass>(), box.valueOf, &primitive));
            jni::ThrowIfPending(env);
            value.l = Keep(std::move(boxed));
            return value;
        }
        return Widen(arg.primitive(), own, param);
    }

    static ValueKind OwnKind(JavaArg::Kind kind) {
        switch (kind) {
            case JavaArg::Kind::Bool: return ValueKind::Boolean;
            case JavaArg::Kind::Int: return ValueKind::Int;
            case JavaArg::Kind::Long: return ValueKind::Long;
            case JavaArg::Kind::Float: return ValueKind::Float;
            default: return ValueKind::Double;
        }
    }

    static jvalue Widen(const jvalue& from, ValueKind own, ValueKind to) {
        jvalue value{};
        const std::int64_t integral = own == ValueKind::Int ? from.i : from.j;
        switch (to) {
            case ValueKind::Boolean: value.z = from.z; break;
            case ValueKind::Int: value.i = from.i; break;
            case ValueKind::Long: value.j = integral; break;
            case ValueKind::Float: value.f = own == ValueKind::Float ? from.f : static_cast<float>(integral); break;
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
    const bool isStatic = target == nullptr;
    switch (callable.result) {
        case ValueKind::Void:
            isStatic ? env->CallStaticVoidMethodA(type, id, args) : env->CallVoidMethodA(target, id, args);
            break;
        case ValueKind::Boolean:
            raw.value.z = isStatic ? env->CallStaticBooleanMethodA(type, id, args) : env->CallBooleanMethodA(target, id, args);
            break;
        case ValueKind::Byte:
            raw.value.b = isStatic ? env->CallStaticByteMethodA(type, id, args) : env->CallByteMethodA(target, id, args);
            break;
        case ValueKind::Char:
            raw.value.c = isStatic ? env->CallStaticCharMethodA(type, id, args) : env->CallCharMethodA(target, id, args);
            break;
        case ValueKind::Short:
            raw.value.s = isStatic ? env->CallStaticShortMethodA(type, id, args) : env->CallShortMethodA(target, id, args);
            break;
        case ValueKind::Int:
            raw.value.i = isStatic ? env->CallStaticIntMethodA(type, id, args) : env->CallIntMethodA(target, id, args);
            break;
        case ValueKind::Long:
            raw.value.j = isStatic ? env->CallStaticLongMethodA(type, id, args) : env->CallLongMethodA(target, id, args);
            break;
        case ValueKind::Float:
            raw.value.f = isStatic ? env->CallStaticFloatMethodA(type, id, args) : env->CallFloatMethodA(target, id, args);
            break;
        case ValueKind::Double:
            raw.value.d = isStatic ? env->CallStaticDoubleMethodA(type, id, args) : env->CallDoubleMethodA(target, id, args);
            break;
        case ValueKind::String:
        case ValueKind::Object:
            raw.object = jni::LocalRef(
                env, isStatic ? env->CallStaticObjectMethodA(type, id, args) : env->CallObjectMethodA(target, id, args));
            break;
    }
    jni::ThrowIfPending(env);
    return raw;
}

// The primitive in a result: the result itself, or the value of the box it holds.
std::pair<ValueKind, jvalue> Primitive(detail::RawResult& raw, const char* wanted) {
    if (!jni::IsReference(raw.kind)) return {raw.kind, raw.value};
    if (!raw.object) throw AndroidJavaException("java.lang.NullPointerException", fmt::format("a null result read as {}", wanted));
    JNIEnv* env = JavaRuntime::Env();
    const jni::Known& known = jni::Known::Get();
    for (auto kind = ValueKind::Boolean; kind <= ValueKind::Double; kind = static_cast<ValueKind>(static_cast<int>(kind) + 1)) {
        const jni::Box& box = known.BoxOf(kind);
        if (!env->IsInstanceOf(raw.object.get(), box.boxClass.as<jclass>())) continue;
        jvalue value{};
        const jobject object = raw.object.get();
        switch (kind) {
            case ValueKind::Boolean: value.z = env->CallBooleanMethod(object, box.unbox); break;
            case ValueKind::Byte: value.b = env->CallByteMethod(object, box.unbox); break;
            case ValueKind::Char: value.c = env->CallCharMethod(object, box.unbox); break;
            case ValueKind::Short: value.s = env->CallShortMethod(object, box.unbox); break;
            case ValueKind::Int: value.i = env->CallIntMethod(object, box.unbox); break;
            case ValueKind::Long: value.j = env->CallLongMethod(object, box.unbox); break;
            case ValueKind::Float: value.f = env->CallFloatMethod(object, box.unbox); break;
            default: value.d = env->CallDoubleMethod(object, box.unbox); break;
        }
        jni::ThrowIfPending(env);
        return {kind, value};
    }
    throw WrongKind(raw.kind, wanted);
}

// A Java primitive read as the C++ type of `to`, by Java's widening rules.
template <class T>
T Number(detail::RawResult& raw, ValueKind to, const char* wanted) {
    const auto [kind, value] = Primitive(raw, wanted);
    if (kind == ValueKind::Boolean || !jni::Widens(kind, to)) throw WrongKind(kind, wanted);
    switch (kind) {
        case ValueKind::Byte: return static_cast<T>(value.b);
        case ValueKind::Char: return static_cast<T>(value.c);
        case ValueKind::Short: return static_cast<T>(value.s);
        case ValueKind::Int: return static_cast<T>(value.i);
        case ValueKind::Long: return static_cast<T>(value.j);
        case ValueKind::Float: return static_cast<T>(value.f);
        default: return static_cast<T>(value.d);
    }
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

jclass AndroidJavaObject::GetRawClass() const { return shared_ ? Class().Class() : nullptr; }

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

RawResult Invoke(const jni::ClassInfo& type, jobject target, std::string_view method, std::span<const JavaArg> args) {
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
    const bool isStatic = target == nullptr;
    RawResult raw{field.kind, {}, {}};
    switch (field.kind) {
        case ValueKind::Boolean: raw.value.z = isStatic ? env->GetStaticBooleanField(cls, id) : env->GetBooleanField(target, id); break;
        case ValueKind::Byte: raw.value.b = isStatic ? env->GetStaticByteField(cls, id) : env->GetByteField(target, id); break;
        case ValueKind::Char: raw.value.c = isStatic ? env->GetStaticCharField(cls, id) : env->GetCharField(target, id); break;
        case ValueKind::Short: raw.value.s = isStatic ? env->GetStaticShortField(cls, id) : env->GetShortField(target, id); break;
        case ValueKind::Int: raw.value.i = isStatic ? env->GetStaticIntField(cls, id) : env->GetIntField(target, id); break;
        case ValueKind::Long: raw.value.j = isStatic ? env->GetStaticLongField(cls, id) : env->GetLongField(target, id); break;
        case ValueKind::Float: raw.value.f = isStatic ? env->GetStaticFloatField(cls, id) : env->GetFloatField(target, id); break;
        case ValueKind::Double: raw.value.d = isStatic ? env->GetStaticDoubleField(cls, id) : env->GetDoubleField(target, id); break;
        default:
            raw.object = jni::LocalRef(env, isStatic ? env->GetStaticObjectField(cls, id) : env->GetObjectField(target, id));
    }
    jni::ThrowIfPending(env);
    return raw;
}

bool ToBool(RawResult&& raw) {
    const auto [kind, value] = Primitive(raw, "bool");
    if (kind != ValueKind::Boolean) throw WrongKind(kind, "bool");
    return value.z == JNI_TRUE;
}

std::int32_t ToInt(RawResult&& raw) { return Number<std::int32_t>(raw, ValueKind::Int, "int"); }
std::int64_t ToLong(RawResult&& raw) { return Number<std::int64_t>(raw, ValueKind::Long, "long"); }
float ToFloat(RawResult&& raw) { return Number<float>(raw, ValueKind::Float, "float"); }
double ToDouble(RawResult&& raw) { return Number<double>(raw, ValueKind::Double, "double"); }

std::optional<std::string> ToNullableString(RawResult&& raw) {
    if (!jni::IsReference(raw.kind)) throw WrongKind(raw.kind, "String");
    if (!raw.object) return std::nullopt;
    JNIEnv* env = JavaRuntime::Env();
    if (raw.kind != ValueKind::String && !env->IsInstanceOf(raw.object.get(), jni::Known::Get().stringClass.as<jclass>())) {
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
        case ValueKind::Void: return {};
        case ValueKind::Boolean: return v.z == JNI_TRUE;
        case ValueKind::Byte: return std::int32_t{v.b};
        case ValueKind::Char: return std::int32_t{v.c};
        case ValueKind::Short: return std::int32_t{v.s};
        case ValueKind::Int: return std::int32_t{v.i};
        case ValueKind::Long: return std::int64_t{v.j};
        case ValueKind::Float: return v.f;
        case ValueKind::Double: return v.d;
        default: return ToValue(JavaRuntime::Env(), raw.object.get());
    }
}

JavaValue ToValue(JNIEnv* env, jobject object) {
    if (object == nullptr) return {};
    const jni::Known& known = jni::Known::Get();
    if (env->IsInstanceOf(object, known.stringClass.as<jclass>())) {
        return jni::FromJavaString(env, static_cast<jstring>(object));
    }
    for (auto kind = ValueKind::Boolean; kind <= ValueKind::Double; kind = static_cast<ValueKind>(static_cast<int>(kind) + 1)) {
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
