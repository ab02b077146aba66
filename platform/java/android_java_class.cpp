#include "platform/java/android_java_class.h"

#include "platform/java/java_class_info.h"
#include "platform/java/java_exception.h"
#include "platform/java/java_runtime.h"

namespace engine {

AndroidJavaClass::AndroidJavaClass(std::string_view className)
    : info_(&jni::ClassInfo::ForName(JavaRuntime::Env(), className)) {
}

jclass AndroidJavaClass::GetRawClass() const {
    return info_ != nullptr ? info_->Class() : nullptr;
}

const jni::ClassInfo& AndroidJavaClass::Info() const {
    if (info_ == nullptr)
        throw AndroidJavaException("java.lang.NullPointerException", "a call on a disposed AndroidJavaClass");
    return *info_;
}

}  // namespace engine
