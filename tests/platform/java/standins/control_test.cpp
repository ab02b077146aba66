// The test controls themselves: the journal records what the game called, with Java null kept apart
// from "", and the reset returns every stand-in to a fresh process's state.

#include <gtest/gtest.h>

#include <string>
#include <thread>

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
    std::thread([&] { track.CallStatic("trackGameLevelSuccessful", "com.busgame.bus", "id-1", "3"); }).join();

    ASSERT_EQ(standIns.CallStatic<std::int32_t>("journalSize"), 2);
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
    activity.Call("runOnUiThread", engine::AndroidJavaRunnable::Make([&] {
                      content.Call("addView", AndroidJavaObject("android.view.View", activity),
                                   AndroidJavaObject("android.view.ViewGroup$LayoutParams", -1, -1));
                  }));
    android.CallStatic("setWindowSize", 720, 1280);
    android.CallStatic("setBrand", "other");
    ASSERT_TRUE(Settle());
    ASSERT_EQ(overseas.CallStatic<std::int32_t>("pendingLoadCount", "interstitial"), 1);

    Reset();

    EXPECT_EQ(overseas.CallStatic<std::int32_t>("pendingLoadCount", "interstitial"), 0);
    EXPECT_EQ(standIns.CallStatic<std::int32_t>("journalSize"), 0);
    EXPECT_EQ(android.CallStatic<std::int32_t>("contentChildCount"), 0);
    EXPECT_EQ(content.Call<std::int32_t>("getWidth"), 1080);
    EXPECT_EQ(AndroidJavaClass("android.os.Build").GetStatic<std::string>("BRAND"), "pelvo");
    EXPECT_EQ(
        AndroidJavaClass("com.busgame.testing.AppStateControl").CallStatic<std::int32_t>("fireBackground"),
        0);
    // The scripted error went with the reset: the next load fills.
    load();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(listener->Methods(), std::vector<std::string>{"onInterstitialAdLoaded"});
}

}  // namespace
}  // namespace standins_test
