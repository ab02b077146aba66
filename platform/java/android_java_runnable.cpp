#include "platform/java/android_java_runnable.h"

namespace engine {

AndroidJavaRunnable::AndroidJavaRunnable(std::function<void()> action)
    : AndroidJavaProxy("java.lang.Runnable"), action_(std::move(action)) {
}

std::shared_ptr<AndroidJavaRunnable> AndroidJavaRunnable::Make(std::function<void()> action) {
    return std::make_shared<AndroidJavaRunnable>(std::move(action));
}

JavaValue AndroidJavaRunnable::Invoke(std::string_view methodName, std::span<const JavaValue> args) {
    if (methodName != "run" || !args.empty()) return AndroidJavaProxy::Invoke(methodName, args);
    if (action_) action_();
    return {};
}

}  // namespace engine
