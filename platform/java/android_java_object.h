#pragma once
// A Java object seen from C++, and the values that cross with calls.
//
// AndroidJavaObject holds one global reference, shared by its copies (ref-counted), so a copy handed
// to work on another thread keeps the object alive; the reference goes when the last copy does, or
// earlier for a copy that calls Dispose(). An empty object is Java's null and tests false.
//
// Calls and field reads go by name: Call<R>("name", args...), CallStatic<R>, Get<R>, GetStatic<R>.
// The method is chosen by name and by what the arguments can be assigned to (reflection on the
// first call, then cached per class, name and argument kinds). Results R: void, bool, std::int32_t,
// std::int64_t, float, double, std::string (Java null reads ""), std::optional<std::string> (null is
// nullopt), AndroidJavaObject (null is empty) or JavaValue. Arguments: see JavaArg.
// A Java exception, a missing method or field, or a result of the wrong kind throws
// AndroidJavaException. Any thread may call; it is attached to the VM on demand.

#include <jni.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/java/java_exception.h"
#include "platform/java/jni_refs.h"
#include "platform/java/value_kind.h"

namespace engine {

class AndroidJavaObject;
class AndroidJavaProxy;
namespace jni {
class ClassInfo;
}

// One call argument: bool, std::int32_t, std::int64_t, float, double, a string (const char*,
// std::string, std::string_view, or std::optional<std::string> where nullopt is null), nullptr,
// an AndroidJavaObject (empty is null) or a std::shared_ptr to an AndroidJavaProxy. It borrows what
// it is made from, for the one call it serves.
class JavaArg {
  public:
    enum class Kind : char {
        Bool = 'Z',
        Int = 'I',
        Long = 'J',
        Float = 'F',
        Double = 'D',
        String = 'S',
        Null = 'N',
        Object = 'O',
        Proxy = 'P'
    };

    JavaArg(bool value) : kind_(Kind::Bool) { value_.z = value; }
    JavaArg(std::int32_t value) : kind_(Kind::Int) { value_.i = value; }
    JavaArg(std::int64_t value) : kind_(Kind::Long) { value_.j = value; }
    JavaArg(float value) : kind_(Kind::Float) { value_.f = value; }
    JavaArg(double value) : kind_(Kind::Double) { value_.d = value; }
    JavaArg(const char* text)
        : kind_(text != nullptr ? Kind::String : Kind::Null), text_(text != nullptr ? text : "") {}
    JavaArg(std::string_view text) : kind_(Kind::String), text_(text) {}
    JavaArg(const std::string& text) : kind_(Kind::String), text_(text) {}
    JavaArg(const std::optional<std::string>& text)
        : kind_(text ? Kind::String : Kind::Null),
          text_(text ? std::string_view(*text) : std::string_view()) {}
    JavaArg(std::nullptr_t) : kind_(Kind::Null) {}
    JavaArg(const AndroidJavaObject& object);
    template <class P>
    JavaArg(const std::shared_ptr<P>& proxy) : kind_(proxy ? Kind::Proxy : Kind::Null), proxy_(proxy.get()) {}

    Kind kind() const { return kind_; }
    // The letter a call site is keyed by: proxies count as objects.
    char KindCode() const { return kind_ == Kind::Proxy ? 'O' : static_cast<char>(kind_); }
    const jvalue& primitive() const { return value_; }
    std::string_view text() const { return text_; }
    const AndroidJavaObject& object() const { return *object_; }
    AndroidJavaProxy& proxy() const { return *proxy_; }

  private:
    Kind kind_;
    jvalue value_{};
    std::string_view text_;
    const AndroidJavaObject* object_ = nullptr;
    AndroidJavaProxy* proxy_ = nullptr;
};

namespace detail {

// A result straight from JNI, of the kind the method declares.
struct RawResult {
    jni::ValueKind kind = jni::ValueKind::Void;
    jvalue value{};
    jni::LocalRef object;
};

// The result as R (the kinds listed above); defined below AndroidJavaObject, which it returns.
template <class R>
R As(RawResult&& raw);

// `target` null: a static call on `type`.
RawResult Invoke(const jni::ClassInfo& type, jobject target, std::string_view method,
                 std::span<const JavaArg> args);
RawResult ReadField(const jni::ClassInfo& type, jobject target, std::string_view field);
jobject Construct(const jni::ClassInfo& type, std::span<const JavaArg> args);  // a new local reference

}  // namespace detail

class AndroidJavaObject {
  public:
    AndroidJavaObject() = default;
    // `new className(args...)`; the class name is dotted, '$' for nested classes.
    template <class... A>
    explicit AndroidJavaObject(std::string_view className, const A&... args)
        : AndroidJavaObject(className,
                            std::span<const JavaArg>(std::array<JavaArg, sizeof...(A)>{JavaArg(args)...})) {}
    AndroidJavaObject(std::string_view className, std::span<const JavaArg> args);
    // Takes a reference of its own to `object` (which the caller still owns).
    static AndroidJavaObject Wrap(JNIEnv* env, jobject object);

    template <class R = void, class... A>
    R Call(std::string_view method, const A&... args) const {
        const std::array<JavaArg, sizeof...(A)> list{JavaArg(args)...};
        return detail::As<R>(detail::Invoke(Class(), Target(), method, list));
    }
    template <class R = void, class... A>
    R CallStatic(std::string_view method, const A&... args) const {
        const std::array<JavaArg, sizeof...(A)> list{JavaArg(args)...};
        return detail::As<R>(detail::Invoke(Class(), nullptr, method, list));
    }
    template <class R>
    R Get(std::string_view field) const {
        return detail::As<R>(detail::ReadField(Class(), Target(), field));
    }
    template <class R>
    R GetStatic(std::string_view field) const {
        return detail::As<R>(detail::ReadField(Class(), nullptr, field));
    }

    // Drops this handle's share of the reference now; other copies keep theirs.
    void Dispose() { shared_.reset(); }
    explicit operator bool() const { return shared_ != nullptr; }
    jobject GetRawObject() const { return shared_ ? shared_->ref.get() : nullptr; }
    jclass GetRawClass() const;
    // Java identity (IsSameObject); two empty objects are equal.
    friend bool operator==(const AndroidJavaObject& a, const AndroidJavaObject& b);

  private:
    struct Shared {
        jni::GlobalRef ref;
        mutable std::atomic<const jni::ClassInfo*> type{nullptr};  // looked up on the first call
    };
    explicit AndroidJavaObject(std::shared_ptr<const Shared> shared) : shared_(std::move(shared)) {}
    // Both throw for an empty object (whose calls must not turn into static ones).
    const jni::ClassInfo& Class() const;
    jobject Target() const;

    std::shared_ptr<const Shared> shared_;
};

inline JavaArg::JavaArg(const AndroidJavaObject& object)
    : kind_(object ? Kind::Object : Kind::Null), object_(&object) {
}

// A value of any kind that crosses the bridge untyped: proxy arguments and results. Java null is
// std::monostate; boxed numbers arrive unboxed (Byte, Short and Character as int).
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               AndroidJavaObject>;

namespace detail {

bool ToBool(RawResult&& raw);
std::int32_t ToInt(RawResult&& raw);
std::int64_t ToLong(RawResult&& raw);
float ToFloat(RawResult&& raw);
double ToDouble(RawResult&& raw);
std::optional<std::string> ToNullableString(RawResult&& raw);
AndroidJavaObject ToObject(RawResult&& raw);
JavaValue ToValue(RawResult&& raw);
JavaValue ToValue(JNIEnv* env, jobject object);  // unboxes boxes and strings, wraps the rest

template <class>
inline constexpr bool kUnsupported = false;

template <class R>
R As(RawResult&& raw) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<R, bool>) {
        return ToBool(std::move(raw));
    } else if constexpr (std::is_same_v<R, std::int32_t>) {
        return ToInt(std::move(raw));
    } else if constexpr (std::is_same_v<R, std::int64_t>) {
        return ToLong(std::move(raw));
    } else if constexpr (std::is_same_v<R, float>) {
        return ToFloat(std::move(raw));
    } else if constexpr (std::is_same_v<R, double>) {
        return ToDouble(std::move(raw));
    } else if constexpr (std::is_same_v<R, std::string>) {
        return ToNullableString(std::move(raw)).value_or(std::string());
    } else if constexpr (std::is_same_v<R, std::optional<std::string>>) {
        return ToNullableString(std::move(raw));
    } else if constexpr (std::is_same_v<R, AndroidJavaObject>) {
        return ToObject(std::move(raw));
    } else if constexpr (std::is_same_v<R, JavaValue>) {
        return ToValue(std::move(raw));
    } else {
        static_assert(kUnsupported<R>, "unsupported Java result type");
    }
}

}  // namespace detail

}  // namespace engine
