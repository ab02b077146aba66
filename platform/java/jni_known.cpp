/*
 * Looks up once, at start, the Java classes and method ids that the rest of the bridge needs, and
 * publishes them as one read-only Known. Install fills the storage through Fill and sets the
 * installed pointer only when everything resolved; Find and Get read that pointer. Any failed
 * look-up throws through ThrowIfPending and leaves nothing installed. Box and Classify then use
 * the table to box primitives and to sort Java types into kinds.
 */
#include "platform/java/jni_known.h"

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/java/java_exception.h"
#include "platform/java/java_string.h"
#include "platform/java/no_destructor.h"

namespace engine::jni {
namespace {

std::atomic<const Known*> installed{nullptr};

// The optional lets a failed Install empty the slot again, dropping the references gathered so
// far.
std::optional<Known>& Storage() {
    static NoDestructor<std::optional<Known>> storage;
    return *storage;
}

// Takes the slashed form of the name. The local reference ends with this call, so the class is
// handed back as a global one.
GlobalRef FindSystemClass(JNIEnv* env, const char* name) {
    const LocalRef type(env, env->FindClass(name));
    ThrowIfPending(env);
    return GlobalRef::From(env, type.get());
}

jmethodID Method(JNIEnv* env, const GlobalRef& type, const char* name, const char* signature) {
    jmethodID id = env->GetMethodID(type.as<jclass>(), name, signature);
    ThrowIfPending(env);
    return id;
}

jmethodID StaticMethod(JNIEnv* env, const GlobalRef& type, const char* name, const char* signature) {
    jmethodID id = env->GetStaticMethodID(type.as<jclass>(), name, signature);
    ThrowIfPending(env);
    return id;
}

void LoadBox(JNIEnv* env, Box& box, const char* boxName, char primitive, const char* unboxName) {
    box.boxClass = FindSystemClass(env, boxName);
    const std::string boxSignature = std::string("L") + boxName + ";";
    // A primitive type has no name that FindClass accepts; its Class object is read from the box's
    // static TYPE field, as int.class is from Integer.TYPE.
    jfieldID typeField = env->GetStaticFieldID(box.boxClass.as<jclass>(), "TYPE", "Ljava/lang/Class;");
    ThrowIfPending(env);
    const LocalRef type(env, env->GetStaticObjectField(box.boxClass.as<jclass>(), typeField));
    ThrowIfPending(env);
    box.primitiveType = GlobalRef::From(env, type.get());
    // For Integer with 'I' the signatures come out as "(I)Ljava/lang/Integer;" for valueOf and
    // "()I" for intValue.
    box.valueOf = StaticMethod(env, box.boxClass, "valueOf",
                               (std::string("(") + primitive + ")" + boxSignature).c_str());
    box.unbox = Method(env, box.boxClass, unboxName, (std::string("()") + primitive).c_str());
}

}  // namespace

// Java reads the member of the union that valueOf's signature names, so the caller must have set
// the one matching this box: i for Integer, j for Long.
LocalRef Box::Wrap(JNIEnv* env, jvalue primitive) const {
    LocalRef boxed(env, env->CallStaticObjectMethodA(boxClass.as<jclass>(), valueOf, &primitive));
    ThrowIfPending(env);
    return boxed;
}

ValueKind Known::Classify(JNIEnv* env, jclass type) const {
    if (env->IsSameObject(type, stringClass.get())) return ValueKind::String;
    if (env->IsSameObject(type, voidType.get())) return ValueKind::Void;
    // The index doubles as the ValueKind, which works because Fill stores each box at the number
    // of its kind.
    for (std::size_t k = static_cast<std::size_t>(ValueKind::Boolean); k < boxes.size(); ++k) {
        if (env->IsSameObject(type, boxes[k].primitiveType.get())) return static_cast<ValueKind>(k);
    }
    return ValueKind::Object;
}

void Known::Install(JNIEnv* env, jobject appClassLoader) {
    if (installed != nullptr) throw std::logic_error("the Java bridge is already installed");
    std::optional<Known>& storage = Storage();
    Known& k = storage.emplace();
    try {
        Fill(env, k, appClassLoader);
    } catch (...) {
        storage.reset();
        throw;
    }
    // Published last, so other code never sees a half-filled Known. Until then Find() returns
    // null, and ThrowIfPending takes its start-up path instead of using ids that are not there
    // yet.
    installed = &k;
}

void Known::Fill(JNIEnv* env, Known& k, jobject appClassLoader) {
    k.objectClass = FindSystemClass(env, "java/lang/Object");
    k.stringClass = FindSystemClass(env, "java/lang/String");
    k.classClass = FindSystemClass(env, "java/lang/Class");
    k.throwableClass = FindSystemClass(env, "java/lang/Throwable");
    // Void has no valueOf or unboxing method, so LoadBox cannot handle it; just its TYPE is
    // wanted, to recognise methods that return nothing.
    const GlobalRef voidBox = FindSystemClass(env, "java/lang/Void");
    {
        jfieldID typeField = env->GetStaticFieldID(voidBox.as<jclass>(), "TYPE", "Ljava/lang/Class;");
        ThrowIfPending(env);
        const LocalRef type(env, env->GetStaticObjectField(voidBox.as<jclass>(), typeField));
        ThrowIfPending(env);
        k.voidType = GlobalRef::From(env, type.get());
    }
    auto box = [&](ValueKind kind) -> Box& { return k.boxes[static_cast<std::size_t>(kind)]; };
    LoadBox(env, box(ValueKind::Boolean), "java/lang/Boolean", 'Z', "booleanValue");
    LoadBox(env, box(ValueKind::Byte), "java/lang/Byte", 'B', "byteValue");
    LoadBox(env, box(ValueKind::Char), "java/lang/Character", 'C', "charValue");
    LoadBox(env, box(ValueKind::Short), "java/lang/Short", 'S', "shortValue");
    LoadBox(env, box(ValueKind::Int), "java/lang/Integer", 'I', "intValue");
    LoadBox(env, box(ValueKind::Long), "java/lang/Long", 'J', "longValue");
    LoadBox(env, box(ValueKind::Float), "java/lang/Float", 'F', "floatValue");
    LoadBox(env, box(ValueKind::Double), "java/lang/Double", 'D', "doubleValue");

    k.classGetName = Method(env, k.classClass, "getName", "()Ljava/lang/String;");
    // getMethods and getField cover public members, inherited ones included; getConstructors gives
    // the public constructors of the class itself.
    k.classGetMethods = Method(env, k.classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
    k.classGetConstructors =
        Method(env, k.classClass, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
    k.classGetField = Method(env, k.classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    k.classForName = StaticMethod(env, k.classClass, "forName",
                                  "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    // The reference is dropped when Fill returns, but the ids taken from it stay valid, as core
    // classes like this one are not unloaded.
    const GlobalRef method = FindSystemClass(env, "java/lang/reflect/Method");
    k.methodGetName = Method(env, method, "getName", "()Ljava/lang/String;");
    k.methodGetParameterTypes = Method(env, method, "getParameterTypes", "()[Ljava/lang/Class;");
    k.methodGetReturnType = Method(env, method, "getReturnType", "()Ljava/lang/Class;");
    k.methodGetModifiers = Method(env, method, "getModifiers", "()I");
    const GlobalRef constructor = FindSystemClass(env, "java/lang/reflect/Constructor");
    k.constructorGetParameterTypes = Method(env, constructor, "getParameterTypes", "()[Ljava/lang/Class;");
    const GlobalRef field = FindSystemClass(env, "java/lang/reflect/Field");
    k.fieldGetType = Method(env, field, "getType", "()Ljava/lang/Class;");
    k.fieldGetModifiers = Method(env, field, "getModifiers", "()I");
    k.throwableGetMessage = Method(env, k.throwableClass, "getMessage", "()Ljava/lang/String;");

    k.appClassLoader = GlobalRef::From(env, appClassLoader);
    {
        const LocalRef name(ToJavaString(env, "com.busgame.engine.bridge.NativeProxyHandler"));
        // An application class has to come from the given loader, since FindClass may search a
        // different one depending on the caller. Class.forName takes the dotted name, and JNI_TRUE
        // also runs the class's static initialisers now.
        const LocalRef handler(env, env->CallStaticObjectMethod(k.classClass.as<jclass>(), k.classForName,
                                                                name.get(), JNI_TRUE, appClassLoader));
        ThrowIfPending(env);
        k.proxyHandlerClass = GlobalRef::From(env, handler.get());
    }
    k.proxyHandlerCreate =
        StaticMethod(env, k.proxyHandlerClass, "create", "(Ljava/lang/Class;J)Ljava/lang/Object;");
}

// Null until Install has finished, for callers such as ThrowIfPending that must also work during
// start-up.
const Known* Known::Find() {
    return installed;
}

// For code that cannot do without the table: throws std::logic_error instead of returning null.
const Known& Known::Get() {
    if (installed == nullptr) throw std::logic_error("the Java bridge is used before a JVM is running");
    return *installed;
}

}  // namespace engine::jni
