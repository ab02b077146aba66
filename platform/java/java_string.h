#pragma once
// Text between C++ (UTF-8) and Java (UTF-16). JNI's "modified UTF-8" mangles characters outside the
// basic plane and embedded zeros, so the bridge converts itself; invalid UTF-8 becomes U+FFFD.

#include <jni.h>

#include <string>
#include <string_view>

#include "platform/java/jni_refs.h"

namespace engine::jni {

LocalRef ToJavaString(JNIEnv* env, std::string_view text);  // throws on a pending Java exception
std::string FromJavaString(JNIEnv* env, jstring text);      // a null string gives ""

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace engine::jni
