#include "tests/platform/java/standins/standins_fixture.h"

#include <gtest/gtest.h>

#include "platform/java/android_java_runnable.h"

namespace standins_test {

std::string CurrentJavaThread() {
    return engine::AndroidJavaClass("java.lang.Thread")
        .CallStatic<engine::AndroidJavaObject>("currentThread")
        .Call<std::string>("getName");
}

engine::JavaValue Recorder::Invoke(std::string_view method, std::span<const engine::JavaValue> args) {
    // Built before the lock is taken, so the Java call for the thread name is not made under the
    // mutex. The arguments are copied because a span does not own them.
    RecordedCall call{std::string(method), CurrentJavaThread(), {args.begin(), args.end()}};
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
    return {};
}

std::vector<RecordedCall> Recorder::Calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> Recorder::Methods() const {
    std::vector<std::string> methods;
    for (const RecordedCall& call : Calls()) methods.push_back(call.method);
    return methods;
}

void Recorder::Clear() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
}

void StandInsTest::SetUp() {
    Reset();
}

void StandInsTest::Reset() const {
    ASSERT_TRUE(standIns.CallStatic<bool>("reset"));
}

std::optional<engine::AndroidJavaException> StandInsTest::ThrownOnUiThread(
    const std::function<void()>& work) const {
    std::optional<engine::AndroidJavaException> thrown;
    // The task refers to `work` and `thrown` on this stack frame, so the flush below must finish
    // before the function returns. The exception is copied out here instead of passing through the
    // Java UI thread.
    activity.Call("runOnUiThread", engine::AndroidJavaRunnable::Make([&] {
                      try {
                          work();
                      } catch (const engine::AndroidJavaException& e) {
                          thrown = e;
                      }
                  }));
    EXPECT_TRUE(android.CallStatic<bool>("flushUiThread"));
    return thrown;
}

void StandInsTest::TearDown() {
    EXPECT_TRUE(Settle());
    EXPECT_EQ(standIns.CallStatic<std::string>("failureText"), "");
    standIns.CallStatic<bool>("reset");
    for (const auto& recorder : recorders_) recorder->Clear();
    JvmTest::TearDown();
}

std::shared_ptr<Recorder> StandInsTest::MakeRecorder(std::string_view interfaceName) {
    recorders_.push_back(std::make_shared<Recorder>(interfaceName));
    return recorders_.back();
}

}  // namespace standins_test
