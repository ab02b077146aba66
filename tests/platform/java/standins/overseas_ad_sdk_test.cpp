// The overseas ad SDK stand-in as the adapter drives it: init on the SDK's own thread, load outcomes
// on the callback threads (templates on the UI thread), shows on the UI thread only, reward callbacks
// per show, and the desktop mode's showing that ends with the user's close.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/java/java_exception.h"
#include "tests/platform/java/standins/standins_fixture.h"

namespace standins_test {
namespace {

using engine::AndroidJavaClass;
using engine::AndroidJavaException;
using engine::AndroidJavaObject;

// Ends in a dot, so it serves as a bare prefix for Api(); the loaders and the request builder live
// in other packages, and their names are spelled out in full.
constexpr const char* kApi = "com.pelvo.overseas.ad.api.";
constexpr const char* kRequestBuilder = "com.pelvo.overseas.ad.entry.nv.api.params.ReqNativeAdParams$Builder";

// Nested classes need the JVM's binary name with a dollar sign, as in "params.InitParams$Builder",
// not the dotted form of Java source.
std::string Api(const char* name) {
    return std::string(kApi) + name;
}

class OverseasAdSdkTest : public StandInsTest {
  protected:
    // The setters' return values are dropped and build() is called on the first handle, so this
    // relies on the builder changing in place. The five values reappear word for word in the
    // journal entry that the first init test looks for, so a change here needs the same change
    // there.
    AndroidJavaObject InitParams() const {
        const AndroidJavaObject builder(Api("params.InitParams$Builder"), activity);
        builder.Call<AndroidJavaObject>("setAppId", "app-1");
        builder.Call<AndroidJavaObject>("setSystemId", "");
        builder.Call<AndroidJavaObject>("setChannel", "");
        builder.Call<AndroidJavaObject>("setBrand", "pelvo");
        builder.Call<AndroidJavaObject>("setRegion", "IN");
        return builder.Call<AndroidJavaObject>("build");
    }

    // Loads one ad and drops the loader and request at once, as the adapter does.
    void Load(const std::string& loaderClass, const std::shared_ptr<Recorder>& listener) const {
        // Both handles die when this returns, while the listener stays with the caller, who reads
        // the outcome from it after Settle(). A Java exception from loadAd passes straight through
        // to the caller, which the "throw" block relies on.
        AndroidJavaObject loader(loaderClass, activity, "unit-1", listener);
        AndroidJavaObject request = AndroidJavaObject(kRequestBuilder).Call<AndroidJavaObject>("build");
        loader.Call("loadAd", request);
    }

    // The ad of a listener's first (loaded) call.
    static AndroidJavaObject LoadedAd(const Recorder& listener) {
        // The size check does not stop the test, because gtest's fatal assertions need a function
        // returning void. An empty list therefore yields an empty object, which the callers see as
        // false. A first call whose argument is not a Java object, such as a null error, makes
        // std::get throw.
        const std::vector<RecordedCall> calls = listener.Calls();
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? AndroidJavaObject() : std::get<AndroidJavaObject>(calls[0].args.at(0));
    }

    // What `work` threw on the UI thread, as "class: message", or "".
    std::string OnUiThread(const std::function<void()>& work) const {
        // The text is copied into the returned string while `thrown` still owns it. Callers
        // compare with "" to say that nothing was thrown, and a failure then prints the Java class
        // and message.
        const auto thrown = ThrownOnUiThread(work);
        return thrown ? thrown->what() : "";
    }

    AndroidJavaObject manager =
        AndroidJavaClass(Api("AdLoaderManager")).CallStatic<AndroidJavaObject>("getInstance");
};

TEST_F(OverseasAdSdkTest, InitAnswersOnTheSdkInitThreadAfterInitReturns) {
    const auto callback = MakeRecorder(Api("IInitCallback"));
    manager.Call("init", InitParams(), callback);
    ASSERT_TRUE(Settle());

    // The order matters as well as the set: the check below picks the channel result by its index,
    // 2.
    const std::vector<std::string> expected{"onStrategyInitComplete", "onMixAdInitComplete",
                                            "onChannelInitComplete", "onInitComplete"};
    EXPECT_EQ(callback->Methods(), expected);
    for (const RecordedCall& call : callback->Calls()) EXPECT_EQ(call.thread, "pelvo-init") << call.method;
    // at() throws if fewer than three calls arrived, so a failed comparison above cannot lead to a
    // read past the end.
    const auto channel = callback->Calls().at(2);
    EXPECT_EQ(std::get<std::int32_t>(channel.args.at(0)), 0);
    EXPECT_FALSE(std::get<AndroidJavaObject>(channel.args.at(1)).Call<std::string>("toString").empty());
    EXPECT_TRUE(overseas.CallStatic<bool>("isInitialised"));
    // The entry is matched with its parameter values, which shows that every builder setting
    // reached init; an index of 0 or more means that the journal holds it.
    EXPECT_GE(standIns.CallStatic<std::int32_t>(
                  "journalIndexOf",
                  "AdLoaderManager.init(params=InitParams(appId=\"app-1\", systemId=\"\", channel=\"\", "
                  "brand=\"pelvo\", region=\"IN\"), callback=IInitCallback)"),
              0);
}

// Three stages share one recorder: an init that stays silent, the late answer to that same init,
// and an init that throws. The late answer can only arrive if the callback was kept after init
// returned.
TEST_F(OverseasAdSdkTest, InitThatNeverAnswersKeepsTheCallbackAndInitThatThrowsSurfaces) {
    const auto callback = MakeRecorder(Api("IInitCallback"));
    overseas.CallStatic("scriptInitNoAnswer");
    manager.Call("init", InitParams(), callback);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(callback->Calls().empty());
    EXPECT_FALSE(overseas.CallStatic<bool>("isInitialised"));

    // Answers the init held back above. Only onInitComplete is expected here, not the four calls
    // that an unscripted init makes.
    ASSERT_TRUE(overseas.CallStatic<bool>("fireInitComplete"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(callback->Methods(), std::vector<std::string>{"onInitComplete"});

    // The exception has to come out of the init call itself, on the calling thread, so no Settle()
    // is needed before it is checked.
    overseas.CallStatic("scriptInitThrow", "init refused");
    try {
        manager.Call("init", InitParams(), callback);
        FAIL() << "init did not throw";
    } catch (const AndroidJavaException& e) {
        EXPECT_EQ(e.JavaClassName(), "java.lang.IllegalStateException");
        EXPECT_EQ(e.JavaMessage(), "init refused");
    }
}

// One row per ad format. `key` selects the format in the control class's script and count calls,
// `loader` is appended to the loader package, and `listener` is appended to kApi, so it may carry
// a subpackage as the template row does.
struct FormatCase {
    const char* key;
    const char* loader;
    const char* listener;
    const char* loaded;
    const char* thread;  // the thread the result arrives on, or its prefix
};

// gtest finds this by argument-dependent lookup, so it must stay in FormatCase's namespace.
// Without it, a failing case would be printed as raw bytes instead of its key.
void PrintTo(const FormatCase& format, std::ostream* out) {
    *out << format.key;
}

// Adds GetParam() to the shared fixture, so that each format runs as a test of its own with its
// own SetUp and TearDown.
class LoadOutcomeTest : public OverseasAdSdkTest, public ::testing::WithParamInterface<FormatCase> {};

// The five blocks run in one test with no reset between them, so their order counts. "loaded"
// comes first because it expects exactly one live ad, and "no answer" comes last because it leaves
// a load pending. Each block scripts its outcome before it loads and uses a new recorder, so
// earlier calls do not mix in.
TEST_P(LoadOutcomeTest, EachScriptedOutcomeReachesTheListenerOnItsThread) {
    const FormatCase& format = GetParam();
    const std::string loader = std::string("com.pelvo.overseas.ad.entry.api.") + format.loader;

    {
        SCOPED_TRACE("loaded");
        const auto listener = MakeRecorder(Api(format.listener));
        overseas.CallStatic("scriptLoaded", format.key);
        Load(loader, listener);
        ASSERT_TRUE(Settle());
        ASSERT_EQ(listener->Methods(), std::vector<std::string>{format.loaded});
        // rfind with position 0 tests for a prefix: a thread named "pelvo-callback-2" gives 0 for
        // "pelvo-callback-", and any other start gives npos. The pool's thread number is thus left
        // open.
        EXPECT_EQ(listener->Calls()[0].thread.rfind(format.thread, 0), 0u) << listener->Calls()[0].thread;
        EXPECT_TRUE(LoadedAd(*listener));
        // The loader and request handles are already gone here; the ad itself is still held by the
        // recorder's stored arguments.
        EXPECT_EQ(overseas.CallStatic<std::int32_t>("liveAdCount", format.key), 1);
        EXPECT_EQ(overseas.CallStatic<std::int32_t>("pendingLoadCount", format.key), 0);
    }
    {
        SCOPED_TRACE("error");
        const auto listener = MakeRecorder(Api(format.listener));
        overseas.CallStatic("scriptError", format.key, 1001, "timeout");
        Load(loader, listener);
        ASSERT_TRUE(Settle());
        ASSERT_EQ(listener->Methods(), std::vector<std::string>{"onError"});
        EXPECT_EQ(listener->Calls()[0].thread.rfind(format.thread, 0), 0u);
        const auto error = std::get<AndroidJavaObject>(listener->Calls()[0].args.at(0));
        EXPECT_EQ(error.Call<std::int32_t>("getErrCode"), 1001);
        EXPECT_EQ(error.Call<std::string>("getErrMsg"), "timeout");
    }
    {
        SCOPED_TRACE("error with a null result");
        const auto listener = MakeRecorder(Api(format.listener));
        overseas.CallStatic("scriptNullError", format.key);
        Load(loader, listener);
        ASSERT_TRUE(Settle());
        ASSERT_EQ(listener->Methods(), std::vector<std::string>{"onError"});
        // A Java null arrives as std::monostate, not as an empty AndroidJavaObject, so reading it
        // with std::get<AndroidJavaObject> would throw.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(listener->Calls()[0].args.at(0)));
    }
    {
        SCOPED_TRACE("throw");
        const auto listener = MakeRecorder(Api(format.listener));
        overseas.CallStatic("scriptThrow", format.key, "load refused");
        try {
            Load(loader, listener);
            // ADD_FAILURE rather than FAIL, which would return from the test and skip the
            // remaining block.
            ADD_FAILURE() << "loadAd did not throw";
        } catch (const AndroidJavaException& e) {
            EXPECT_EQ(e.JavaMessage(), "load refused");
        }
        // Settling first gives a stray callback time to arrive: a load that throws must not report
        // to its listener as well.
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(listener->Calls().empty());
    }
    {
        SCOPED_TRACE("no answer");
        const auto listener = MakeRecorder(Api(format.listener));
        overseas.CallStatic("scriptNoAnswer", format.key);
        Load(loader, listener);
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(listener->Calls().empty());
        // Exactly 1 also shows that none of the four loads before this one was left pending.
        EXPECT_EQ(overseas.CallStatic<std::int32_t>("pendingLoadCount", format.key), 1);
    }
}

// The key becomes the last part of the test name, where gtest accepts only letters, digits and
// underscores and wants no duplicates. Only the template row expects the UI thread.
INSTANTIATE_TEST_SUITE_P(
    Formats, LoadOutcomeTest,
    ::testing::Values(FormatCase{"appopen", "AppOpenAdLoader", "IAppOpenAdListener", "onAppOpenAdLoaded",
                                 "pelvo-callback-"},
                      FormatCase{"interstitial", "InterstitialAdLoader", "IInterstitialAdListener",
                                 "onInterstitialAdLoaded", "pelvo-callback-"},
                      FormatCase{"rewarded", "RewardedAdLoader", "IRewardedAdListener", "onRewardedAdLoaded",
                                 "pelvo-callback-"},
                      FormatCase{"template", "TemplateAdLoader", "template.ITemplateAdListener",
                                 "onTemplateAdLoaded", kUiThread}),
    [](const auto& info) { return std::string(info.param.key); });

// Nothing is scripted before the load, so this relies on an unscripted load succeeding after the
// reset. The same ad is then shown twice, first from the test's own thread, where it must be
// refused, and then from the UI thread.
TEST_F(OverseasAdSdkTest, ShowRunsOnTheUiThreadOnlyAndEventsFollowInOrder) {
    const auto listener = MakeRecorder(Api("IInterstitialAdListener"));
    Load("com.pelvo.overseas.ad.entry.api.InterstitialAdLoader", listener);
    ASSERT_TRUE(Settle());
    const AndroidJavaObject ad = LoadedAd(*listener);
    // Show events go to a recorder of their own, apart from the load listener, whose single call
    // LoadedAd() has just checked.
    const auto events = MakeRecorder(Api("IAdListener"));
    ad.Call("registerAdListener", events);

    try {
        ad.Call("show", activity);
        ADD_FAILURE() << "show off the UI thread did not throw";
    } catch (const AndroidJavaException& e) {
        EXPECT_EQ(e.JavaClassName(), kWrongThread);
    }
    EXPECT_EQ(OnUiThread([&] { ad.Call("show", activity); }), "");
    // The refused show is journaled too, so the second search starts one past the first hit. If
    // the refused call is entry 5, the search for the accepted one begins at 6.
    const int shown = standIns.CallStatic<std::int32_t>("journalIndexOf", "InterstitialAd.show(", 0);
    const int shownOnUi =
        standIns.CallStatic<std::int32_t>("journalIndexOf", "InterstitialAd.show(", shown + 1);
    // Fatal, because the index is used to look up the thread on the next line.
    ASSERT_GT(shownOnUi, shown);
    EXPECT_EQ(standIns.CallStatic<std::string>("journalThread", shownOnUi), kUiThread);

    for (const char* event : {"expose", "click", "close"})
        EXPECT_TRUE(overseas.CallStatic<bool>("fireAdEvent", "interstitial", event));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(events->Methods(), (std::vector<std::string>{"onAdExpose", "onAdClick", "onAdClose"}));
    // Although the show has to run on the UI thread, its events are delivered on the callback
    // threads.
    for (const RecordedCall& call : events->Calls()) EXPECT_EQ(call.thread.rfind("pelvo-callback-", 0), 0u);

    ad.Call("destroy");
    // False means that there was no shown ad left to receive the event once it was destroyed.
    EXPECT_FALSE(overseas.CallStatic<bool>("fireAdEvent", "interstitial", "close"));
}

TEST_F(OverseasAdSdkTest, RewardGoesThroughTheCallbackOfItsOwnShow) {
    const auto listener = MakeRecorder(Api("IRewardedAdListener"));
    Load("com.pelvo.overseas.ad.entry.api.RewardedAdLoader", listener);
    ASSERT_TRUE(Settle());
    const AndroidJavaObject ad = LoadedAd(*listener);
    const auto first = MakeRecorder(Api("IRewardCallback"));
    const auto second = MakeRecorder(Api("IRewardCallback"));
    // Both shows run in one UI-thread task, so both are open before either is answered. That is
    // what makes a mixed-up callback visible.
    EXPECT_EQ(OnUiThread([&] {
                  ad.Call("show", activity, first);
                  ad.Call("show", activity, second);
              }),
              "");

    // The answers are expected in the order of the shows: the reward goes to `first`, and the
    // failure that follows goes to `second`.
    EXPECT_TRUE(overseas.CallStatic<bool>("fireReward", 0));
    EXPECT_TRUE(overseas.CallStatic<bool>("fireRewardFailed", "skipped"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(first->Methods(), std::vector<std::string>{"onReward"});
    // Fatal, since the next line reads element 0.
    ASSERT_EQ(second->Methods(), std::vector<std::string>{"onFailed"});
    EXPECT_EQ(std::get<std::string>(second->Calls()[0].args.at(0)), "skipped");
}

TEST_F(OverseasAdSdkTest, DesktopModeFillsAndTheUserClosesTheShownAd) {
    standIns.CallStatic("setSeed", std::int64_t{7});
    standIns.CallStatic("setDesktopMode", true);
    // Most loads fill; a no-fill answers as an error, and the next load is tried.
    AndroidJavaObject ad;
    // The loop ends at the first filled ad. A new recorder for each attempt keeps the check for
    // one call per load valid; after 20 no-fills `ad` is still empty and the assertion below
    // fails.
    for (int attempt = 0; attempt < 20 && !ad; ++attempt) {
        const auto listener = MakeRecorder(Api("IInterstitialAdListener"));
        Load("com.pelvo.overseas.ad.entry.api.InterstitialAdLoader", listener);
        ASSERT_TRUE(Settle());
        ASSERT_EQ(listener->Calls().size(), 1u);
        if (listener->Calls()[0].method == "onInterstitialAdLoaded") ad = LoadedAd(*listener);
    }
    ASSERT_TRUE(ad);
    const auto events = MakeRecorder(Api("IAdListener"));
    ad.Call("registerAdListener", events);
    EXPECT_EQ(OnUiThread([&] { ad.Call("show", activity); }), "");
    // No event is fired by hand here: desktop mode produces both the expose and the close, and
    // settling has to wait for the close too. No click is expected.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(events->Methods(), (std::vector<std::string>{"onAdExpose", "onAdClose"}));
}

}  // namespace
}  // namespace standins_test
