#pragma once
// A Java exception seen from C++. Every bridge call that makes Java throw clears the pending
// exception and throws AndroidJavaException with the Java class name and message instead. The
// bridge's own failures (no such method, a result of the wrong kind, a call on a null object) use the
// same type with the name of the matching Java error, so a caller needs one catch for both.

#include <jni.h>

#include <stdexcept>
#include <string>

namespace engine {

class AndroidJavaException : public std::runtime_error {
  public:
    // what() is Java's Throwable.toString(): "class: message", or the class alone without a message.
    AndroidJavaException(std::string javaClassName, std::string message);

    const std::string& JavaClassName() const { return javaClassName_; }
    const std::string& JavaMessage() const { return message_; }

  private:
    std::string javaClassName_;
    std::string message_;
};

namespace jni {

// If a Java exception is pending: clears it and throws it as AndroidJavaException.
void ThrowIfPending(JNIEnv* env);

}  // namespace jni
}  // namespace engine
