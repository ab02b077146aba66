#pragma once
// A Java class by name, for its static methods and fields: AndroidJavaClass("android.os.Build")
// .GetStatic<std::string>("BRAND"). Names are dotted with '$' for nested classes ("android.R$id").
// Classes are looked up once through the application's class loader and cached for the process,
// so a handle is cheap and works from any thread; Dispose only empties this handle.

#include <string_view>

#include "platform/java/android_java_object.h"

namespace engine {

class AndroidJavaClass {
  public:
    // Throws AndroidJavaException (java.lang.ClassNotFoundException) for an unknown class.
    explicit AndroidJavaClass(std::string_view className);

    template <class R = void, class... A>
    R CallStatic(std::string_view method, const A&... args) const {
        const std::array<JavaArg, sizeof...(A)> list{JavaArg(args)...};
        return detail::As<R>(detail::Invoke(Info(), nullptr, method, list));
    }
    template <class R>
    R GetStatic(std::string_view field) const {
        return detail::As<R>(detail::ReadField(Info(), nullptr, field));
    }

    void Dispose() { info_ = nullptr; }
    explicit operator bool() const { return info_ != nullptr; }
    jclass GetRawClass() const;

  private:
    const jni::ClassInfo& Info() const;  // throws for a disposed handle

    const jni::ClassInfo* info_;
};

}  // namespace engine
