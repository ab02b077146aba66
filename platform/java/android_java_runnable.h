#pragma once
// A std::function as a java.lang.Runnable, for Activity.runOnUiThread and other Java executors:
//   activity.Call("runOnUiThread", AndroidJavaRunnable::Make([] { ... }));
// The action runs on the Java thread that runs the runnable; an exception it throws is logged there
// (see AndroidJavaProxy) and goes no further.

#include <functional>
#include <memory>

#include "platform/java/android_java_proxy.h"

namespace engine {

class AndroidJavaRunnable final : public AndroidJavaProxy {
  public:
    explicit AndroidJavaRunnable(std::function<void()> action);
    static std::shared_ptr<AndroidJavaRunnable> Make(std::function<void()> action);

    JavaValue Invoke(std::string_view methodName, std::span<const JavaValue> args) override;

  private:
    std::function<void()> action_;
};

}  // namespace engine
