#pragma once
// The JDK classes and member ids the bridge itself uses (reflection, boxing, strings, exceptions) and
// the application's class loader, looked up once when the VM is installed and read-only after.

#include <jni.h>

#include <array>

#include "platform/java/jni_refs.h"
#include "platform/java/value_kind.h"

namespace engine::jni {

// One primitive type with its box: Integer.TYPE, Integer, Integer.valueOf(int), Integer.intValue().
struct Box {
    GlobalRef primitiveType;
    GlobalRef boxClass;
    jmethodID valueOf = nullptr;
    jmethodID unbox = nullptr;

    // `primitive` in a new box (Integer.valueOf and the like); throws what Java threw.
    LocalRef Wrap(JNIEnv* env, jvalue primitive) const;
};

struct Known {
    GlobalRef objectClass, stringClass, classClass, throwableClass;
    GlobalRef voidType;
    // Indexed by ValueKind, Boolean to Double.
    std::array<Box, static_cast<std::size_t>(ValueKind::Double) + 1> boxes;

    jmethodID classGetName = nullptr, classGetMethods = nullptr, classGetConstructors = nullptr;
    jmethodID classGetField = nullptr, classForName = nullptr;
    jmethodID methodGetName = nullptr, methodGetParameterTypes = nullptr, methodGetReturnType = nullptr;
    jmethodID methodGetModifiers = nullptr, constructorGetParameterTypes = nullptr;
    jmethodID fieldGetType = nullptr, fieldGetModifiers = nullptr;
    jmethodID throwableGetMessage = nullptr;

    GlobalRef appClassLoader;
    GlobalRef proxyHandlerClass;
    jmethodID proxyHandlerCreate = nullptr;

    const Box& BoxOf(ValueKind kind) const { return boxes[static_cast<std::size_t>(kind)]; }
    // The kind of a java.lang.Class: a primitive, void, String or any other reference.
    ValueKind Classify(JNIEnv* env, jclass type) const;

    // Looks everything up; `appClassLoader` finds the application's classes (ours among them).
    static void Install(JNIEnv* env, jobject appClassLoader);
    static const Known& Get();   // only after Install
    static const Known* Find();  // null before Install

  private:
    static void Fill(JNIEnv* env, Known& known, jobject appClassLoader);
};

}  // namespace engine::jni
