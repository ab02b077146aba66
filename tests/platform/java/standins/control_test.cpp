// The test controls themselves: the journal records what the game called, with Java null kept apart
// from "", the reset returns every stand-in to a fresh process's state, and the controls for tests
// of threads fire any callback, answer held loads, and release held callbacks together.

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/java/android_java_runnable.h"
#include "tests/platform/java/standins/standins_fixture.h"

namespace standins_test {
namespace {

using engine::AndroidJavaClass;
using engine::AndroidJavaObject;

using ControlTest = StandInsTest;

TEST_F(ControlTest, JournalRecordsEachCallWithItsArgumentsAndThread) {
    const AndroidJavaClass track("com.tellix.track.TrackUtils");
    track.CallStatic("trackAdExposeRevenue", "com.busgame.bus", nullptr, 0, "USD", "App Open", "", "VANTO");
    // A new thread gives the second entry a different thread name. Joining it at once fixes the
    // order of the entries and makes sure both are recorded before the journal is read.
    std::thread([&] { track.CallStatic("trackGameLevelSuccessful", "com.busgame.bus", "id-1", "3"); }).join();

    ASSERT_EQ(standIns.CallStatic<std::int32_t>("journalSize"), 2);
    // Null prints as a bare word and an empty string as a pair of quotes, so gaid=null and
    // placement="" cannot be confused. Numbers have no quotes, which also tells revenue=0 from the
    // string level="3".
    EXPECT_EQ(
        standIns.CallStatic<std::string>("journalText"),
        "TrackUtils.trackAdExposeRevenue(appId=\"com.busgame.bus\", gaid=null, revenue=0, currency=\"USD\", "
        "format=\"App Open\", placement=\"\", adSdk=\"VANTO\")\n"
        "TrackUtils.trackGameLevelSuccessful(appId=\"com.busgame.bus\", gaid=\"id-1\", level=\"3\")");
    EXPECT_EQ(standIns.CallStatic<std::string>("journalThread", 0), CurrentJavaThread());
    EXPECT_NE(standIns.CallStatic<std::string>("journalThread", 1), CurrentJavaThread());
    EXPECT_EQ(standIns.CallStatic<std::int32_t>("journalCount", "TrackUtils."), 2);
}

TEST_F(ControlTest, ResetForgetsScriptsHeldObjectsAndTheWindow) {
    // Each load uses up one script, in order. The first load below takes the silent one and stays
    // pending, which leaves the error queued for the reset to discard.
    overseas.CallStatic("scriptNoAnswer", "interstitial");
    overseas.CallStatic("scriptError", "interstitial", 3, "no fill");
    const auto listener = MakeRecorder("com.pelvo.overseas.ad.api.IInterstitialAdListener");
    const auto load = [&] {
        AndroidJavaObject("com.pelvo.overseas.ad.entry.api.InterstitialAdLoader", activity, "unit-1",
                          listener)
            .Call("loadAd",
                  AndroidJavaObject("com.pelvo.overseas.ad.entry.nv.api.params.ReqNativeAdParams$Builder")
                      .Call<AndroidJavaObject>("build"));
    };
    load();
    const AndroidJavaObject notifier("com.vorn.sdk.HostAppStateEventNotifier", activity,
                                     MakeRecorder("com.vorn.sdk.HostAppStateEventCallback"));
    notifier.Call("startListening");
    const AndroidJavaObject content = android.CallStatic<AndroidJavaObject>("contentView");
    // The content view accepts changes only on the UI thread, so the child is added by posted
    // work. That work refers to locals of this test, which therefore must stay alive until it has
    // run.
    activity.Call("runOnUiThread", engine::AndroidJavaRunnable::Make([&] {
                      content.Call("addView", AndroidJavaObject("android.view.View", activity),
                                   AndroidJavaObject("android.view.ViewGroup$LayoutParams", -1, -1));
                  }));
    android.CallStatic("setWindowSize", 720, 1280);
    android.CallStatic("setBrand", "other");
    // The posted view must be in place before the reset; if it were added afterwards, the child
    // count below would be wrong.
    ASSERT_TRUE(Settle());
    // Shows that there is a waiting load to lose; otherwise the zero after the reset would prove
    // nothing.
    ASSERT_EQ(overseas.CallStatic<std::int32_t>("pendingLoadCount", "interstitial"), 1);

    Reset();

    EXPECT_EQ(overseas.CallStatic<std::int32_t>("pendingLoadCount", "interstitial"), 0);
    EXPECT_EQ(standIns.CallStatic<std::int32_t>("journalSize"), 0);
    EXPECT_EQ(android.CallStatic<std::int32_t>("contentChildCount"), 0);
    // Uses the content object fetched before the reset, so the same view must go from 720 back to
    // 1080.
    EXPECT_EQ(content.Call<std::int32_t>("getWidth"), 1080);
    EXPECT_EQ(AndroidJavaClass("android.os.Build").GetStatic<std::string>("BRAND"), "pelvo");
    // stopListening was never called, so 0 here means that the reset itself dropped the notifier.
    EXPECT_EQ(
        AndroidJavaClass("com.busgame.testing.AppStateControl").CallStatic<std::int32_t>("fireBackground"),
        0);
    // The scripted error went with the reset: the next load fills.
    load();
    ASSERT_TRUE(Settle());
    // The listener served both loads, so a single entry also proves that the load pending at the
    // reset was never answered.
    EXPECT_EQ(listener->Methods(), std::vector<std::string>{"onInterstitialAdLoaded"});
}

// The controls for tests of the game's threads.

constexpr const char* kInterstitialLoader = "com.pelvo.overseas.ad.entry.api.InterstitialAdLoader";

// Starts one load on a new loader and returns without waiting for the answer. The C++ handle to
// the loader goes away as soon as loadAd returns, so callers follow the load through the listener
// or the pending count.
void Load(const char* loaderClass, const AndroidJavaObject& activity,
          const std::shared_ptr<Recorder>& listener) {
    AndroidJavaObject(loaderClass, activity, "unit-1", listener)
        .Call("loadAd",
              AndroidJavaObject("com.pelvo.overseas.ad.entry.nv.api.params.ReqNativeAdParams$Builder")
                  .Call<AndroidJavaObject>("build"));
}

TEST_F(ControlTest, AnyInitCallbackFiresAgainInAnyOrder) {
    const auto callback = MakeRecorder("com.pelvo.overseas.ad.api.IInitCallback");
    // Keeps init from answering by itself, so the recorder holds only the callbacks fired below.
    overseas.CallStatic("scriptInitNoAnswer");
    const AndroidJavaObject builder("com.pelvo.overseas.ad.api.params.InitParams$Builder", activity);
    AndroidJavaClass("com.pelvo.overseas.ad.api.AdLoaderManager")
        .CallStatic<AndroidJavaObject>("getInstance")
        .Call("init", builder.Call<AndroidJavaObject>("build"), callback);
    // The first callback is listed again at the end to show that firing it once does not use it
    // up. Settling after each one keeps the recorded order equal to the firing order.
    for (const char* fire :
         {"fireInitComplete", "fireMixAdInitComplete", "fireStrategyInitComplete", "fireInitComplete"}) {
        ASSERT_TRUE(overseas.CallStatic<bool>(fire)) << fire;
        ASSERT_TRUE(Settle());
    }
    // Stands outside the loop because this callback takes arguments.
    ASSERT_TRUE(overseas.CallStatic<bool>("fireChannelInitComplete", 7, false));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(callback->Methods(),
              (std::vector<std::string>{"onInitComplete", "onMixAdInitComplete", "onStrategyInitComplete",
                                        "onInitComplete", "onChannelInitComplete"}));
}

TEST_F(ControlTest, HeldCallbacksOnThreadsOfTheirOwnGoTogetherWhenReleased) {
    const auto listener = MakeRecorder("com.pelvo.overseas.ad.api.IInterstitialAdListener");
    // Ad events need a loaded ad, so a load is completed first; the ad is the first argument of
    // the listener's first call.
    Load(kInterstitialLoader, activity, listener);
    ASSERT_TRUE(Settle());
    const auto events = MakeRecorder("com.pelvo.overseas.ad.api.IAdListener");
    std::get<AndroidJavaObject>(listener->Calls().at(0).args.at(0)).Call("registerAdListener", events);

    // Holding starts only once the load has been answered, so the three callbacks held are the
    // three ad events.
    overseas.CallStatic("setOwnThreads", true);
    overseas.CallStatic("holdCallbacks");
    for (const char* event : {"expose", "click", "close"})
        ASSERT_TRUE(overseas.CallStatic<bool>("fireAdEvent", "interstitial", event));
    // Waits until all three are held before looking at the recorder. Without this, an empty list
    // could just mean that the events had not got that far yet.
    ASSERT_TRUE(overseas.CallStatic<bool>("awaitHeldCallbacks", 3));
    EXPECT_TRUE(events->Calls().empty());
    overseas.CallStatic("releaseCallbacks");
    ASSERT_TRUE(Settle());
    ASSERT_EQ(events->Calls().size(), 3u);
    // A set keeps each thread name once: three events on two threads would leave a size of 2. The
    // order of the events is not checked, since they are released together.
    std::set<std::string> threads;
    for (const RecordedCall& call : events->Calls()) {
        EXPECT_TRUE(call.thread.starts_with("pelvo-own-")) << call.thread;
        threads.insert(call.thread);
    }
    EXPECT_EQ(threads.size(), 3u) << "each on a thread of its own";
}

TEST_F(ControlTest, APendingLoadIsAnsweredLaterByFormatAndIndex) {
    const auto first = MakeRecorder("com.pelvo.overseas.ad.api.IInterstitialAdListener");
    const auto second = MakeRecorder("com.pelvo.overseas.ad.api.IInterstitialAdListener");
    // A script covers a single load, so two silent loads need two of them.
    overseas.CallStatic("scriptNoAnswer", "interstitial");
    overseas.CallStatic("scriptNoAnswer", "interstitial");
    // The order of loading sets the index: first waits at 0 and second at 1.
    Load(kInterstitialLoader, activity, first);
    Load(kInterstitialLoader, activity, second);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(overseas.CallStatic<std::int32_t>("pendingLoadCount", "interstitial"), 2);

    // Answers the newer load first, which shows that the index picks the load and that the older
    // one keeps waiting.
    EXPECT_TRUE(overseas.CallStatic<bool>("answerLoaded", "interstitial", 1));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(second->Methods(), std::vector<std::string>{"onInterstitialAdLoaded"});
    EXPECT_TRUE(first->Calls().empty());
    // The oldest load still waiting is index 0 again.
    EXPECT_TRUE(overseas.CallStatic<bool>("answerError", "interstitial", 0, 3, "no fill"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(first->Methods(), std::vector<std::string>{"onError"});
    // Both loads are answered by now, so the control reports false; the next check does the same
    // for a format that never had a load.
    EXPECT_FALSE(overseas.CallStatic<bool>("answerLoaded", "interstitial", 0));
    EXPECT_FALSE(overseas.CallStatic<bool>("answerNullError", "rewarded", 0));
}

TEST_F(ControlTest, EachFormatCanHaveALoadDelayOfItsOwn) {
    // The explicit 64-bit type passes a Java long, where a plain 60'000 would go as an int.
    overseas.CallStatic("setLoadDelayMillis", "rewarded", std::int64_t{60'000});
    const auto interstitial = MakeRecorder("com.pelvo.overseas.ad.api.IInterstitialAdListener");
    const auto rewarded = MakeRecorder("com.pelvo.overseas.ad.api.IRewardedAdListener");
    // The slow load starts first, so a delay shared by the formats, or a queue served strictly in
    // order, would hold up the interstitial too.
    Load("com.pelvo.overseas.ad.entry.api.RewardedAdLoader", activity, rewarded);
    Load(kInterstitialLoader, activity, interstitial);
    // Polls for at most 1000 * 5 ms = 5 s of sleep, far less than the 60 s delay, and stops as
    // soon as the interstitial answers.
    for (int wait = 0; wait < 1000 && interstitial->Calls().empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(interstitial->Methods(), std::vector<std::string>{"onInterstitialAdLoaded"});
    EXPECT_TRUE(rewarded->Calls().empty());
    // The rewarded load must still be waiting; a silent listener alone could also mean that the
    // load was lost.
    EXPECT_EQ(overseas.CallStatic<std::int32_t>("pendingLoadCount", "rewarded"), 1);
    Reset();  // drops the rewarded answer still to come
}

}  // namespace
}  // namespace standins_test
