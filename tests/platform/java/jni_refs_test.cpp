// Nothing leaks: global references and proxy peers come back to where they were after many calls
// and many proxies (-Xcheck:jni watches the local references meanwhile).
#include "platform/java/jni_refs.h"

#include <gtest/gtest.h>

#include <atomic>

#include "platform/java/android_java_class.h"
#include "platform/java/android_java_proxy.h"
#include "platform/java/java_exception.h"
#include "platform/java/java_runtime.h"
#include "tests/platform/java/jvm_environment.h"

namespace bridge_test {
namespace {

using engine::AndroidJavaClass;
using engine::AndroidJavaObject;
using engine::AndroidJavaProxy;
using engine::JavaRuntime;
using engine::JavaValue;

std::atomic<int> peersDestroyed{0};

class Counted : public AndroidJavaProxy {
  public:
    Counted() : AndroidJavaProxy(kCallback) {}
    ~Counted() override { ++peersDestroyed; }
    JavaValue Invoke(std::string_view, std::span<const JavaValue>) override { return std::int32_t{1}; }
};

class NoLeakTest : public JvmTest {
  protected:
    // Java frees proxies when its collector and cleaner get to them; give them a bounded number of
    // chances until the peers are back to `peers`.
    void CollectUntil(std::size_t peers) const {
        for (int round = 0; round < 2000 && AndroidJavaProxy::LivePeers() != peers; ++round) {
            fixture.CallStatic("collectGarbage");
        }
    }

    AndroidJavaClass fixture{kFixture};
};

TEST_F(NoLeakTest, TenThousandCallsLeaveNoGlobalReference) {
    const AndroidJavaObject builder("java.lang.StringBuilder", "b");
    auto round = [&](int i) {
        fixture.CallStatic<std::string>("echoString", "text");
        fixture.CallStatic<AndroidJavaObject>("echoObject", builder);
        AndroidJavaObject(kFixture, i).Call<std::int32_t>("add", 1);
        fixture.GetStatic<AndroidJavaObject>("OBJECT");
        fixture.CallStatic<std::string>("pickRef", 5);
        fixture.CallStatic<JavaValue>("boxedInt");
        if (i % 100 == 0) {
            EXPECT_THROW(fixture.CallStatic("fail", "x"), engine::AndroidJavaException);
        }
    };
    round(0);  // resolution caches hold their references for good
    const std::size_t before = JavaRuntime::LiveGlobalRefs();
    for (int i = 0; i < 10'000 / 6; ++i) round(i);
    EXPECT_EQ(JavaRuntime::LiveGlobalRefs(), before);
}

TEST_F(NoLeakTest, AThousandProxiesAreReleasedOnceJavaDropsThem) {
    AndroidJavaClass callers(kCallers);
    // Resolve every call first: resolution caches hold their references for good.
    callers.CallStatic<std::int32_t>("callOnce", std::make_shared<Counted>());
    fixture.CallStatic("hold", std::make_shared<Counted>());
    fixture.CallStatic("dropAll");
    fixture.CallStatic<std::int32_t>("callHeld");
    CollectUntil(0);
    const std::size_t peers = AndroidJavaProxy::LivePeers();
    const std::size_t refs = JavaRuntime::LiveGlobalRefs();
    const int destroyed = peersDestroyed.load();

    for (int i = 0; i < 1000; ++i) {
        const auto proxy = std::make_shared<Counted>();
        EXPECT_EQ(callers.CallStatic<std::int32_t>("callOnce", proxy), 1);
        if (i % 10 == 0) fixture.CallStatic("hold", proxy);
    }
    // A proxy that Java holds keeps its peer, though C++ let go of it.
    CollectUntil(peers + 100);
    EXPECT_EQ(AndroidJavaProxy::LivePeers(), peers + 100);
    EXPECT_EQ(fixture.CallStatic<std::int32_t>("callHeld"), 100);

    fixture.CallStatic("dropAll");
    CollectUntil(peers);
    EXPECT_EQ(AndroidJavaProxy::LivePeers(), peers);
    EXPECT_EQ(peersDestroyed.load() - destroyed, 1000);
    EXPECT_EQ(JavaRuntime::LiveGlobalRefs(), refs);
}

}  // namespace
}  // namespace bridge_test
