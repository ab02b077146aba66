#include "platform/java/java_exception.h"

#include "platform/java/java_string.h"
#include "platform/java/jni_known.h"
#include "platform/java/jni_refs.h"

namespace engine {
namespace {

std::string Describe(const std::string& javaClassName, const std::string& message) {
    return message.empty() ? javaClassName : javaClassName + ": " + message;
}

// Reading the class and message runs Java code, which can itself throw; such a secondary failure is
// dropped and the part left empty, so that the original exception still surfaces.
std::string CallStringMethod(JNIEnv* env, jobject target, jmethodID method) {
    const jni::LocalRef text(env, env->CallObjectMethod(target, method));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return {};
    }
    return jni::FromJavaString(env, text.as<jstring>());
}

}  // namespace

AndroidJavaException::AndroidJavaException(std::string javaClassName, std::string message)
    : std::runtime_error(Describe(javaClassName, message)),
      javaClassName_(std::move(javaClassName)),
      message_(std::move(message)) {
}

namespace jni {

void ThrowIfPending(JNIEnv* env) {
    if (!env->ExceptionCheck()) return;
    const Known* known = Known::Find();
    if (known == nullptr) {
        // The bridge is still starting and cannot read the exception yet: let the JVM print it.
        env->ExceptionDescribe();
        throw AndroidJavaException("java.lang.Throwable", "raised while the Java bridge starts");
    }
    const LocalRef throwable(env, env->ExceptionOccurred());
    env->ExceptionClear();
    const LocalRef type(env, env->GetObjectClass(throwable.get()));
    std::string className = CallStringMethod(env, type.get(), known->classGetName);
    std::string message = CallStringMethod(env, throwable.get(), known->throwableGetMessage);
    throw AndroidJavaException(std::move(className), std::move(message));
}

}  // namespace jni
}  // namespace engine
