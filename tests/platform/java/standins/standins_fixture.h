#pragma once
// What the stand-in tests share: a proxy that records every call Java makes on it (method, thread,
// arguments), and a fixture that resets the stand-ins before each test and, after it, lets their
// threads settle and fails on anything that escaped a stand-in thread.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/java/android_java_class.h"
#include "platform/java/android_java_object.h"
#include "platform/java/android_java_proxy.h"
#include "platform/java/java_exception.h"
#include "tests/platform/java/jvm_environment.h"

namespace standins_test {

inline constexpr const char* kStandIns = "com.busgame.testing.StandIns";
inline constexpr const char* kAndroid = "com.busgame.testing.AndroidControl";
inline constexpr const char* kOverseas = "com.busgame.testing.OverseasAdControl";
inline constexpr const char* kUiThread = "main";
inline constexpr const char* kWrongThread = "android.view.ViewRootImpl$CalledFromWrongThreadException";

// The name of the Java thread that runs the caller.
std::string CurrentJavaThread();

struct RecordedCall {
    std::string method;
    std::string thread;
    std::vector<engine::JavaValue> args;
};

class Recorder final : public engine::AndroidJavaProxy {
  public:
    explicit Recorder(std::string_view interfaceName) : AndroidJavaProxy(interfaceName) {}

    engine::JavaValue Invoke(std::string_view method, std::span<const engine::JavaValue> args) override;
    std::vector<RecordedCall> Calls() const;
    std::vector<std::string> Methods() const;
    // Drops the recorded Java objects, which would otherwise keep the proxy reachable from Java.
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<RecordedCall> calls_;
};

class StandInsTest : public bridge_test::JvmTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A recorder cleared when the test ends.
    std::shared_ptr<Recorder> MakeRecorder(std::string_view interfaceName);
    bool Settle() const { return standIns.CallStatic<bool>("settle"); }
    void Reset() const;
    // Runs `work` on the UI thread and waits for it; what it threw, if it threw a Java exception.
    std::optional<engine::AndroidJavaException> ThrownOnUiThread(const std::function<void()>& work) const;

    engine::AndroidJavaClass standIns{kStandIns};
    engine::AndroidJavaClass android{kAndroid};
    engine::AndroidJavaClass overseas{kOverseas};
    engine::AndroidJavaObject activity = engine::AndroidJavaClass("com.busgame.engine.GamePlayer")
                                             .GetStatic<engine::AndroidJavaObject>("currentActivity");

  private:
    std::vector<std::shared_ptr<Recorder>> recorders_;
};

}  // namespace standins_test
