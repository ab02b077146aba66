#pragma once
// What the bridge knows of one Java class: its global reference and, resolved through reflection
// on first use and cached after, its methods, constructors and fields. A call site is the method
// name, static or not, and the kinds of the arguments (one letter each, see JavaArg); it resolves to
// the overloads that can take such arguments, best first, so that a repeated call costs one look-up.
// Classes stay cached for the life of the process; a ClassInfo is never destroyed.

#include <jni.h>

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/java/jni_refs.h"
#include "platform/java/value_kind.h"

namespace engine::jni {

struct Param {
    ValueKind kind = ValueKind::Object;
    GlobalRef type;  // references only: the class an object argument must be an instance of
};

struct Callable {
    jmethodID id = nullptr;
    ValueKind result = ValueKind::Void;
    std::vector<Param> params;
    int cost = 0;  // 0: every argument matches exactly; more for widening and boxing
};

struct CallSite {
    std::string name;
    bool isStatic = false;
    std::string argKinds;
    std::vector<Callable> candidates;  // best first; empty when nothing fits
};

struct FieldInfo {
    std::string name;
    bool isStatic = false;
    jfieldID id = nullptr;
    ValueKind kind = ValueKind::Object;
};

class ClassInfo {
  public:
    // `name` is dotted with '$' for nested classes ("android.R$id"); loaded through the app's class
    // loader. Throws AndroidJavaException (java.lang.ClassNotFoundException) for an unknown class.
    static const ClassInfo& ForName(JNIEnv* env, std::string_view name);
    // The runtime class of `object`, which may be one no loader finds by name (a proxy, a lambda).
    static const ClassInfo& ForObject(JNIEnv* env, jobject object);

    ClassInfo(GlobalRef type, std::string name) : class_(std::move(type)), name_(std::move(name)) {}

    jclass Class() const { return class_.as<jclass>(); }
    const std::string& Name() const { return name_; }

    const CallSite& Methods(JNIEnv* env, std::string_view name, bool isStatic,
                            std::string_view argKinds) const;
    const CallSite& Constructors(JNIEnv* env, std::string_view argKinds) const;
    // Public fields, inherited ones included. Throws AndroidJavaException when there is none.
    const FieldInfo& Field(JNIEnv* env, std::string_view name, bool isStatic) const;

  private:
    const CallSite& Site(JNIEnv* env, std::string_view name, bool isStatic, std::string_view argKinds,
                         bool constructors) const;

    GlobalRef class_;
    std::string name_;
    mutable std::mutex mutex_;
    mutable std::deque<CallSite> sites_;  // a deque: references stay valid as it grows
    mutable std::deque<FieldInfo> fields_;
};

}  // namespace engine::jni
