#pragma once
// RAII owners of JNI references. A LocalRef is deleted with its scope: a native thread outside any
// Java frame never gets its local references back otherwise. GlobalRef and WeakGlobalRef count
// themselves in LiveGlobalRefs(), so a test can prove that the bridge gives back what it takes.
// Global references may be released on any thread (it is attached on demand).

#include <jni.h>

#include <cstddef>

namespace engine::jni {

class LocalRef {
  public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, jobject object) noexcept : env_(env), object_(object) {}  // adopts `object`
    ~LocalRef();
    LocalRef(LocalRef&& other) noexcept;
    LocalRef& operator=(LocalRef&& other) noexcept;
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;

    jobject get() const { return object_; }
    template <class T>
    T as() const {
        return static_cast<T>(object_);
    }
    jobject release() noexcept;  // hands the reference to the caller (e.g. a native method's result)
    explicit operator bool() const { return object_ != nullptr; }

  private:
    JNIEnv* env_ = nullptr;
    jobject object_ = nullptr;
};

class GlobalRef {
  public:
    GlobalRef() = default;
    static GlobalRef From(JNIEnv* env, jobject object);  // a null object gives an empty GlobalRef
    ~GlobalRef();
    GlobalRef(GlobalRef&& other) noexcept;
    GlobalRef& operator=(GlobalRef&& other) noexcept;
    GlobalRef(const GlobalRef&) = delete;
    GlobalRef& operator=(const GlobalRef&) = delete;

    jobject get() const { return object_; }
    template <class T>
    T as() const {
        return static_cast<T>(object_);
    }
    explicit operator bool() const { return object_ != nullptr; }

  private:
    explicit GlobalRef(jobject object) : object_(object) {}
    jobject object_ = nullptr;
};

// Does not keep its object alive; Lock gives a local reference, empty once the object was collected.
class WeakGlobalRef {
  public:
    WeakGlobalRef() = default;
    static WeakGlobalRef From(JNIEnv* env, jobject object);
    ~WeakGlobalRef();
    WeakGlobalRef(WeakGlobalRef&& other) noexcept;
    WeakGlobalRef& operator=(WeakGlobalRef&& other) noexcept;
    WeakGlobalRef(const WeakGlobalRef&) = delete;
    WeakGlobalRef& operator=(const WeakGlobalRef&) = delete;

    LocalRef Lock(JNIEnv* env) const;

  private:
    explicit WeakGlobalRef(jweak object) : object_(object) {}
    jweak object_ = nullptr;
};

// Global and weak global references that the bridge holds right now.
std::size_t LiveGlobalRefs();

}  // namespace engine::jni
