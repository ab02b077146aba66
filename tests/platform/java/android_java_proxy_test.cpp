/*
 * Drives proxies written in C++ from Java and checks what comes back. A test passes a shared proxy
 * to a static Java method, Java calls the interface, Invoke picks an answer by method name, and
 * the caller's return value shows the results after conversion. One peer answers properly and
 * counts its calls; another throws or answers with the wrong type, which shows how failures are
 * logged while Java carries on. Further tests cover identity, an unknown interface and the thread
 * a runnable runs on.
 */
#include "platform/java/android_java_proxy.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/java/android_java_class.h"
#include "platform/java/android_java_runnable.h"
#include "platform/java/java_runtime.h"
#include "tests/platform/java/jvm_environment.h"
#include "tests/support/log_capture.h"

namespace bridge_test {
namespace {

using engine::AndroidJavaClass;
using engine::AndroidJavaObject;
using engine::JavaValue;

// Answers each method of the fixture's Callback in a way a test can recognise.
class Callback : public engine::AndroidJavaProxy {
  public:
    Callback() : AndroidJavaProxy(kCallback) {}

    JavaValue Invoke(std::string_view method, std::span<const JavaValue> args) override {
        ++calls;
        // Packs both arguments into one number, so swapped arguments show: 3 and 7 give 3007,
        // while 7 and 3 give 7003.
        if (method == "onCall")
            return std::get<std::int32_t>(args[0]) * 1000 + std::get<std::int32_t>(args[1]);
        if (method == "onText") {
            // A Java null does not arrive as a std::string, so get_if is used here; std::get would
            // throw on it.
            const auto* text = std::get_if<std::string>(&args[0]);
            return text != nullptr ? "C++ got " + *text : std::string("C++ got null");
        }
        if (method == "onVoid") return {};
        if (method == "onBool") return !std::get<bool>(args[0]);
        if (method == "onLong") return std::get<std::int64_t>(args[0]) + 1;
        if (method == "onFloat") return std::get<float>(args[0]) * 2;
        if (method == "onDouble") return std::get<double>(args[0]) * 4;
        if (method == "onObject") return args[0];
        if (method == "onBoxed") return std::int32_t{5};
        return AndroidJavaProxy::Invoke(method, args);
    }

    // Atomic because several Java threads enter Invoke on the same object at once.
    std::atomic<int> calls{0};
};

class Failing : public engine::AndroidJavaProxy {
  public:
    Failing() : AndroidJavaProxy(kCallback) {}
    JavaValue Invoke(std::string_view method, std::span<const JavaValue>) override {
        // The one answer that returns normally but with the wrong type, to exercise conversion of
        // the result instead of a C++ exception.
        if (method == "onDouble") return std::string("not a double");
        throw std::runtime_error("c++ broke in " + std::string(method));
    }
};

class AndroidJavaProxyTest : public JvmTest {
  protected:
    AndroidJavaClass callers{kCallers};
};

TEST_F(AndroidJavaProxyTest, AnswersEveryArgumentAndResultKind) {
    const auto callback = std::make_shared<Callback>();
    // The results trace back through Invoke: true is negated to false, 1099511627776 + 1 keeps its
    // high bits as a 64-bit value, 0.5f * 2 and 0.25 * 4 both print 1.0, the object returns
    // unchanged and the boxed int is 5.
    EXPECT_EQ(callers.CallStatic<std::string>("results", callback), "false 1099511627777 1.0 1.0 o 5");
    EXPECT_EQ(callers.CallStatic<std::string>("text", callback, "hi"), "C++ got hi");
    EXPECT_EQ(callers.CallStatic<std::string>("text", callback, nullptr), "C++ got null");
    EXPECT_EQ(callers.CallStatic<std::string>("text", callback, ""), "C++ got ");
}

TEST_F(AndroidJavaProxyTest, CalledFromManyJavaThreadsAtOnce) {
    const auto callback = std::make_shared<Callback>();
    constexpr int kThreads = 8;
    constexpr int kCalls = 500;
    std::int64_t expected = 0;
    for (int t = 0; t < kThreads; ++t) {
        // Matches what onCall returns for thread t and call i. The thread parts add up to 28 *
        // 1000 * 500 = 14,000,000 and the call parts to 8 * 124,750 = 998,000, so the total is
        // 14,998,000.
        for (int i = 0; i < kCalls; ++i) expected += t * 1000 + i;
    }
    EXPECT_EQ(callers.CallStatic<std::int64_t>("callFromThreads", callback, kThreads, kCalls), expected);
    EXPECT_EQ(callback->calls.load(), kThreads * kCalls);
}

TEST_F(AndroidJavaProxyTest, CppFailureIsLoggedAndJavaGoesOn) {
    testing_support::LogCapture log;
    const auto failing = std::make_shared<Failing>();
    // Each failed call yields the zero, false or null of its result type, and the five results
    // match the five logged exceptions below.
    EXPECT_EQ(callers.CallStatic<std::string>("survive", failing), "0 null false 0.0 null");
    EXPECT_EQ(log.Count(engine::LogType::Exception), 5u);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "c++ broke in onCall"));
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "does not fit"));
    EXPECT_TRUE(log.Contains("com.busgame.bridgetest.Callback.onBool"));
}

TEST_F(AndroidJavaProxyTest, IdentityMethodsAndOneJavaObjectPerPeer) {
    const auto callback = std::make_shared<Callback>();
    const AndroidJavaObject other("java.lang.Object");
    EXPECT_EQ(callers.CallStatic<std::string>("identity", callback, other),
              "AndroidJavaProxy(com.busgame.bridgetest.Callback) true true false");
    // Identity calls are answered before they reach Invoke, so the counter stays at zero.
    EXPECT_EQ(callback->calls.load(), 0);
    const AndroidJavaObject first = callback->GetProxyObject();
    EXPECT_EQ(first, callback->GetProxyObject());
}

TEST_F(AndroidJavaProxyTest, UnknownInterfaceIsAJavaError) {
    EXPECT_THROW(engine::AndroidJavaProxy("com.busgame.bridgetest.NoSuchInterface"),
                 engine::AndroidJavaException);
}

TEST_F(AndroidJavaProxyTest, RunnableRunsOnTheJavaThreadThatRunsIt) {
    std::thread::id ranOn;
    const auto runnable = engine::AndroidJavaRunnable::Make([&] { ranOn = std::this_thread::get_id(); });
    callers.CallStatic("run", runnable);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    callers.CallStatic("runOnThread", runnable);
    // Reading ranOn here relies on runOnThread returning only after its thread has run the lambda,
    // which writes to this local by reference.
    EXPECT_NE(ranOn, std::this_thread::get_id());

    testing_support::LogCapture log;
    callers.CallStatic("runOnThread",
                       engine::AndroidJavaRunnable::Make([] { throw std::runtime_error("ui broke"); }));
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "ui broke"));
}

}  // namespace
}  // namespace bridge_test
