// The overseas adapter's own logic with a Java side that needs no JVM: the SDK's callbacks come from
// threads of the test's own, several at once, and their effects must all land on the main thread
// (these tests also run under the thread sanitizer).
#include "sdk/overseas/overseas_ads_adapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/core/sdk_thread_dispatcher.h"
#include "tests/sdk/overseas/fake_overseas_bridge.h"
#include "tests/sdk/sdk_engine_fixture.h"

namespace overseas_test {
namespace {

using SDK::Core::AdLoadState;
using SDK::Core::AppState;

// A quarter of a second is exact in binary, so summed frame times carry no rounding error. The
// retry delay of 3 seconds is 12 frames.
constexpr double kStep = 0.25;
// The tests count on two of these times: RunSeconds(3) reaches the retry, and the banner tests
// step around the 30 second refresh.
constexpr const char* kSettings = R"({"adSdk": "VANTO", "appOpenLaunch": false, "overseasAppId": "app-1",
    "overseasAppOpenId": "open-1", "overseasInterstitialId": "inter-1", "overseasRewardedId": "reward-1",
    "overseasBannerId": "banner-1", "retryDelay": 3, "bannerRefreshCountdown": 30})";

// The join means the callback has returned when this does, but work it posted to the main thread
// still waits for the next frame. An exception leaving the call would end the program.
void OnSdkThread(const std::function<void()>& call) {
    std::thread(call).join();
}

// Holds the adapter on top of the fake bridge. A test moves time itself: callbacks come from
// short-lived threads, Run lets the main thread take their effects, and FlushUi runs what was
// posted to the UI thread.
class OverseasAdapterTest : public sdk_test::SdkEngineTest {
  protected:
    explicit OverseasAdapterTest(std::string_view settings = kSettings) : SdkEngineTest(settings) {}

    void SetUp() override {
        SdkEngineTest::SetUp();
        // The order is engine, dispatcher, adapter. Tests that restart the engine in a loop repeat
        // it by hand.
        SDK::Core::SDKThreadDispatcher::Initialize();
        adapter_.emplace(bridge_);
    }
    void TearDown() override {
        // The adapter goes before the engine it was started on.
        adapter_.reset();
        SdkEngineTest::TearDown();
    }

    // Initialize, the SDK's answer on a thread of its own, and the frames that make the first loads.
    void StartNetwork() {
        adapter_->Initialize();
        OnSdkThread([this] { bridge_->initCallback()->onInitComplete(); });
        Run(2);
    }
    void Run(int frames = 1) { RunFrames(frames, kStep); }
    // The added half rounds to the nearest frame: 3 / 0.25 + 0.5 is 12.5, which is cut to 12.
    void RunSeconds(double seconds) { Run(static_cast<int>(seconds / kStep + 0.5)); }
    // The SDK's answer to a load, from a thread of its own; the adapter takes it at the next frame.
    std::shared_ptr<FakeAd> Fill(const std::string& format, std::size_t index = 0) {
        const std::shared_ptr<FakeAd> ad = bridge_->Ad(format, index);
        // The load must already have been made. Otherwise loadListener throws on the new thread
        // and the whole test program ends.
        OnSdkThread([&] { bridge_->loadListener(format, index)->onLoaded(ad); });
        Run();
        return ad;
    }
    bool Logged(std::string_view line) const { return SdkLineCount(line) > 0; }
    // Each call of that prefix came on the main thread.
    void ExpectOnMainThread(const std::string& prefix) const {
        const auto threads = bridge_->ThreadsOf(prefix);
        // Without this check a prefix that matches no call would pass, as the loop would have
        // nothing to compare.
        EXPECT_FALSE(threads.empty()) << prefix;
        for (const auto& thread : threads) EXPECT_EQ(thread, main_) << prefix;
    }

    // Declared before adapter_ so that it is destroyed after it.
    std::shared_ptr<FakeBridge> bridge_ = std::make_shared<FakeBridge>();
    std::optional<SDK::QOverseas::OverseasAdsAdapter> adapter_;
    const std::thread::id main_ = std::this_thread::get_id();
};

// Initialisation

TEST_F(OverseasAdapterTest, InitCompleteTwiceAtOnceOnTwoThreadsStartsTheNetworkOnce) {
    adapter_->Initialize();
    EXPECT_EQ(bridge_->Calls(), std::vector<std::string>{"Init appId=app-1 debugLog=false"});
    const auto callback = bridge_->initCallback();
    // Five callbacks race, two of them onInitComplete. Both of those must be logged, yet the
    // network may start only once.
    AtOnceOnThreads({[&] { callback->onStrategyInitComplete(); }, [&] { callback->onInitComplete(); },
                     [&] { callback->onMixAdInitComplete(); }, [&] { callback->onInitComplete(); },
                     [&] { callback->onChannelInitComplete(0, "ChannelAppInfoData{channel=overseas}"); }});
    // The callbacks only log on their threads; the main thread starts the network at its next frame.
    EXPECT_EQ(SdkLineCount("InitCallback onInitComplete"), 2);
    EXPECT_TRUE(
        Logged("InitCallback onChannelInitComplete\nCode:\n0\nChannelAppInfoData:\n"
               "ChannelAppInfoData{channel=overseas}"));
    // No frame has run yet, so the start must still be waiting for the main thread.
    EXPECT_FALSE(Logged("AdsAdapter Initialize True"));
    Run(2);
    EXPECT_EQ(SdkLineCount("AdsAdapter Initialize True"), 1);
    EXPECT_EQ(bridge_->CallsStartingWith("SubscribeToAppState").size(), 1u);
    // Exactly one load per format; a second start would show here as 2.
    for (const char* format : {"appopen", "template", "interstitial", "rewarded"})
        EXPECT_EQ(bridge_->loadCount(format), 1u) << format;
    ExpectOnMainThread("Load ");
}

TEST_F(OverseasAdapterTest, AFailedStartIsOneErrorLineAndNothingElse) {
    // The fake throws before it stores the callback, so no later completion can start the network.
    bridge_->FailNext("Init", "java.lang.IllegalStateException: region unavailable");
    adapter_->Initialize();
    EXPECT_EQ(log_.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error,
                              "SDKDebug: InitCallback java.lang.IllegalStateException: region unavailable"));
    Run(10);
    EXPECT_EQ(bridge_->loadCount("interstitial"), 0u);
}

// Everything the SDK's threads report lands on the main thread, however many report at once.
TEST_F(OverseasAdapterTest, EveryEffectOfTheSdksThreadsRunsOnTheMainThread) {
    // The vector has no lock on purpose of the check: all handlers should run on the main thread,
    // and a push from elsewhere would be a data race as well as a wrong id.
    std::vector<std::thread::id> heard;
    adapter_->OnLoadInterstitialAd().Register([&](bool) { heard.push_back(std::this_thread::get_id()); });
    adapter_->OnLoadRewardedAd().Register([&](bool) { heard.push_back(std::this_thread::get_id()); });
    adapter_->OnLoadAppOpenAd().Register([&](AdLoadState) { heard.push_back(std::this_thread::get_id()); });
    adapter_->OnLoadBannerView().Register([&](float) { heard.push_back(std::this_thread::get_id()); });
    StartNetwork();
    AtOnceOnThreads({
        [&] { bridge_->loadListener("appopen")->onLoaded(bridge_->Ad("appopen")); },
        [&] { bridge_->loadListener("interstitial")->onLoaded(bridge_->Ad("interstitial")); },
        [&] { bridge_->loadListener("rewarded")->onLoaded(bridge_->Ad("rewarded")); },
        [&] { bridge_->loadListener("template")->onLoaded(bridge_->Ad("template")); },
    });
    Run();
    // The shows and the banner's attachment are posted to the UI thread, so each needs a flush
    // before its callbacks can be fired.
    bridge_->FlushUi();
    int rewards = 0;
    adapter_->ShowInterstitialAd(std::nullopt);
    adapter_->ShowRewardedAd(
        "Revive", [&] { ++rewards; }, nullptr);
    bridge_->FlushUi();
    const auto interstitial = bridge_->Ad("interstitial")->listener();
    const auto rewarded = bridge_->Ad("rewarded")->listener();
    const auto banner = bridge_->Ad("template")->listener();
    const auto appOpen = bridge_->Ad("appopen")->listener();
    const auto reward = bridge_->Ad("rewarded")->rewardCallback();
    // A listener is null until the adapter has attached it, so the test stops here instead of
    // calling through null on another thread.
    ASSERT_TRUE(interstitial && rewarded && banner && appOpen && reward);
    AtOnceOnThreads({
        [&] { interstitial->onAdExpose(); },
        [&] { interstitial->onAdClick(); },
        [&] { rewarded->onAdExpose(); },
        [&] { reward->onReward(); },
        [&] { banner->onAdExpose(); },
        [&] { appOpen->onAdExpose(); },
        [&] { appOpen->onAdClose(); },
        [&] { interstitial->onAdClose(); },
        [&] { rewarded->onAdClose(); },
    });
    Run(2);
    EXPECT_EQ(rewards, 1);
    // Interstitial, rewarded, banner and app open each report one exposure, which makes four.
    EXPECT_EQ(bridge_->CallsStartingWith("TrackAdExposeRevenue").size(), 4u);
    for (const char* call : {"TrackAdExposeRevenue", "Load ", "SetAdListener", "RunOnUiThread"})
        ExpectOnMainThread(call);
    // Each of these three formats was closed once, so its first load is followed by one reload.
    EXPECT_EQ(bridge_->loadCount("interstitial"), 2u);
    EXPECT_EQ(bridge_->loadCount("rewarded"), 2u);
    EXPECT_EQ(bridge_->loadCount("appopen"), 2u);
    ASSERT_FALSE(heard.empty());
    for (const auto& thread : heard) EXPECT_EQ(thread, main_);
}

// Rewarded

TEST_F(OverseasAdapterTest, ARewardReportedTwiceAtOnceIsGrantedOnce) {
    StartNetwork();
    Fill("rewarded");
    std::vector<std::thread::id> rewards;
    adapter_->ShowRewardedAd(
        "Revive", [&] { rewards.push_back(std::this_thread::get_id()); }, nullptr);
    // The show has been posted but not run; the reward callback exists only after the flush.
    EXPECT_EQ(bridge_->pendingUiActions(), 1u);
    bridge_->FlushUi();
    ASSERT_EQ(bridge_->CallsStartingWith("Show ").size(), 1u);
    EXPECT_NE(bridge_->ThreadsOf("Show ").front(), main_) << "shown on the UI thread";
    const auto callback = bridge_->Ad("rewarded")->rewardCallback();
    AtOnceOnThreads({[&] { callback->onReward(); }, [&] { callback->onReward(); }});
    // Both reports have returned by now, yet the reward waits for the main thread's next frame.
    EXPECT_TRUE(rewards.empty());
    Run();
    EXPECT_EQ(rewards, std::vector<std::thread::id>{main_});
    // Dropping the duplicate affects the game's reward only; both reports are still logged.
    EXPECT_EQ(SdkLineCount("RewardCallback onReward"), 2);
    EXPECT_EQ(SdkLineCount("NewAdEvent Show RewardedVideo None VANTO Revive"), 2);
}

TEST_F(OverseasAdapterTest, EachRewardGoesToTheShowItCameThrough) {
    StartNetwork();
    Fill("rewarded");
    std::vector<std::string> rewards;
    adapter_->ShowRewardedAd(
        "Revive", [&] { rewards.push_back("revive"); }, nullptr);
    bridge_->FlushUi();
    // Both shows use the same ad, and the second overwrites its callback, so the first must be
    // fetched before that show runs.
    const auto first = bridge_->Ad("rewarded")->rewardCallback();
    adapter_->ShowRewardedAd(
        "GetSkin", [&] { rewards.push_back("skin"); }, nullptr);
    bridge_->FlushUi();
    const auto second = bridge_->Ad("rewarded")->rewardCallback();
    // The rewards come in reverse order of the shows. If the adapter kept only the latest action,
    // the result would be "skin" twice or once, not "skin" then "revive".
    OnSdkThread([&] { second->onReward(); });
    OnSdkThread([&] { first->onReward(); });
    Run();
    EXPECT_EQ(rewards, (std::vector<std::string>{"skin", "revive"}));
}

// Unlike the reward, the failure action is not limited to one run: two reports, one of them
// without a message, run it twice.
TEST_F(OverseasAdapterTest, AFailedShowRunsTheFailureActionOnTheMainThreadEachTimeAndRetries) {
    StartNetwork();
    Fill("rewarded");
    int rewards = 0;
    std::vector<std::thread::id> failures;
    adapter_->ShowRewardedAd(
        "GetMoney", [&] { ++rewards; }, [&] { failures.push_back(std::this_thread::get_id()); });
    bridge_->FlushUi();
    const auto callback = bridge_->Ad("rewarded")->rewardCallback();
    OnSdkThread([&] { callback->onFailed("skipped"); });
    // The error is logged on the SDK's thread, so it is there before any frame runs.
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "SDKDebug: RewardCallback onFailed\nMsg:\nskipped"));
    Run();
    OnSdkThread([&] { callback->onFailed(std::nullopt); });
    Run();
    EXPECT_EQ(failures, (std::vector<std::thread::id>{main_, main_}));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(SdkLineCount("NewAdEvent FailedShow RewardedVideo None VANTO GetMoney"), 2);
    EXPECT_TRUE(Logged("<color=orange>LoadRewardedAd OnFailed False RetryCount: 1 RetryDelay: 3</color>"));
    RunSeconds(3);
    // One load from the start and one retry, although two failures were reported.
    EXPECT_EQ(bridge_->loadCount("rewarded"), 2u);
}

TEST_F(OverseasAdapterTest, ARewardedShowWithoutAnAdTellsTheGameNothingAndRetries) {
    StartNetwork();
    int rewards = 0;
    adapter_->ShowRewardedAd(
        "GetMoney", [&] { ++rewards; }, nullptr);
    // With no ad to show, nothing may be posted to the UI thread.
    EXPECT_TRUE(bridge_->CallsStartingWith("RunOnUiThread").empty());
    EXPECT_TRUE(Logged("ShowRewardedAd GetMoney"));
    EXPECT_TRUE(Logged("NewAdEvent FailedShow RewardedVideo None VANTO GetMoney"));
    // The first load is still pending: the retry's load is dropped until the SDK answers.
    OnSdkThread(
        [&] { bridge_->loadListener("rewarded")->onError(std::make_shared<FakeErrorResult>(3, "no fill")); });
    Run();
    RunSeconds(3);
    // The first load plus the retry that follows its error.
    EXPECT_EQ(bridge_->loadCount("rewarded"), 2u);
    EXPECT_EQ(rewards, 0);
}

// Shows

// The UI thread runs a show later; meanwhile the main thread reloads, destroying the ad and
// holding a new one. The show still has the ad it was asked for.
TEST_F(OverseasAdapterTest, AShowHoldsItsAdThroughAReloadOnTheMainThread) {
    StartNetwork();
    const auto first = Fill("interstitial");
    adapter_->ShowInterstitialAd(std::nullopt);
    // The show event is logged when the show is asked for, before the UI thread has run it.
    EXPECT_TRUE(Logged("NewAdEvent Show Interstitial None VANTO Interstitial_Show"));
    // The close arrives while the show is still queued, which makes the main thread reload and
    // destroy the first ad.
    OnSdkThread([&] { first->listener()->onAdClose(); });
    Run(2);
    ASSERT_EQ(bridge_->loadCount("interstitial"), 2u);
    EXPECT_TRUE(first->destroyed());
    // The adapter now holds interstitial#1. A show that looked up the current ad when it ran would
    // record that name instead of #0.
    Fill("interstitial", 1);
    bridge_->FlushUi();
    EXPECT_EQ(bridge_->CallsStartingWith("Show "),
              std::vector<std::string>{"Show interstitial#0 (destroyed)"});
}

TEST_F(OverseasAdapterTest, AnInterstitialCloseFollowsUpRestartsTheTimedOneAndThenReloads) {
    for (const bool follow : {true, false}) {
        SCOPED_TRACE(follow);
        // The adapter must go before the engine restarts, and the new bridge starts with no loads,
        // so index 0 is again the first load.
        adapter_.reset();
        Restart();
        auto parsed =
            SDK::Core::SDKSettings::Parse(R"({"adSdk": "VANTO", "appOpenLaunch": false, "appOpenFollow": )" +
                                          std::string(follow ? "true" : "false") + "}");
        SDK::Core::SDKSettings::ReplaceInstance(std::move(parsed.settings));
        SDK::Core::SDKThreadDispatcher::Initialize();
        bridge_ = std::make_shared<FakeBridge>();
        adapter_.emplace(bridge_);
        StartNetwork();
        const auto ad = Fill("interstitial");
        // Starts the timed routine that the close is expected to restart.
        adapter_->PlayInterstitialAd();
        // From here only the lines caused by the close are compared, in their exact order.
        log_.Clear();
        OnSdkThread([&] { ad->listener()->onAdClose(); });
        Run();
        std::vector<std::string> expected{"Interstitial AdListener onAdClose"};
        // No app open ad was filled, so the follow-up show misses: it counts retry 1 and logs a
        // failed show.
        if (follow) {
            expected.push_back("ShowAppOpenAd");
            expected.push_back(
                "<color=orange>LoadAppOpenAd OnFailed False RetryCount: 1 RetryDelay: 3</color>");
            expected.push_back("NewAdEvent FailedShow AppOpen None VANTO AppOpen_FailedShow");
        }
        expected.push_back("PlayInterstitialAd");
        expected.push_back(
            "<color=orange>LoadInterstitialAd OnClosed False RetryCount: 0 RetryDelay: 3</color>");
        expected.push_back("StopInterstitialAd");  // the routine the restart replaced, at its next step
        EXPECT_EQ(SdkLines(), expected);
    }
}

// No interstitial was filled, so the show misses. No frame runs after it, which is why the
// replaced routine has not yet logged its stop, and the event carries the caller's placement
// "Next".
TEST_F(OverseasAdapterTest, AMissedInterstitialShowRestartsTheTimedOneAndRetries) {
    StartNetwork();
    adapter_->PlayInterstitialAd();
    log_.Clear();
    adapter_->ShowInterstitialAd("Next");
    EXPECT_EQ(SdkLines(),
              (std::vector<std::string>{
                  "ShowInterstitialAd", "PlayInterstitialAd",
                  "<color=orange>LoadInterstitialAd OnFailed False RetryCount: 1 RetryDelay: 3</color>",
                  "NewAdEvent FailedShow Interstitial None VANTO Next"}));
}

TEST_F(OverseasAdapterTest, ForegroundShowsTheAppOpenAdOrCountsAMissedShow) {
    StartNetwork();
    bridge_->FireAppState(AppState::Foreground);
    EXPECT_TRUE(Logged("OnAppStateChanged Foreground"));
    EXPECT_TRUE(Logged("NewAdEvent FailedShow AppOpen None VANTO AppOpen_FailedShow"));
    // The first load is still unanswered and can be filled: the retry set off by the miss is 3
    // seconds away.
    Fill("appopen", 0);
    bridge_->FireAppState(AppState::Foreground);
    bridge_->FlushUi();
    // Only the second foreground reaches an ad; the missed one must leave no show behind.
    EXPECT_EQ(bridge_->CallsStartingWith("Show "), std::vector<std::string>{"Show appopen#0"});
    EXPECT_EQ(adapter_->OnLoadAppOpenAd().Value(), AdLoadState::Loaded) << "a show does not move the state";
}

// Failures

// A load that fails on the C++ side is a load error like the SDK's own: the format retries.
TEST_F(OverseasAdapterTest, ALoadThatThrowsIsLoggedAndRetriedAfterTheDelay) {
    struct Case {
        const char* format;
        const char* operation;
    };
    // The bridge's format name and the adapter's operation name differ, most clearly for
    // "template", which is logged as LoadBannerView.
    for (const Case& c : {Case{"interstitial", "LoadInterstitialAd"}, Case{"rewarded", "LoadRewardedAd"},
                          Case{"template", "LoadBannerView"}, Case{"appopen", "LoadAppOpenAd"}}) {
        SCOPED_TRACE(c.format);
        adapter_.reset();
        Restart();
        SDK::Core::SDKThreadDispatcher::Initialize();
        bridge_ = std::make_shared<FakeBridge>();
        // Scripted before the network starts, because the first loads are made there.
        bridge_->FailNext(std::string("Load ") + c.format, "java.lang.NoClassDefFoundError: loader");
        adapter_.emplace(bridge_);
        StartNetwork();
        EXPECT_TRUE(log_.Contains(engine::LogType::Error, std::string("SDKDebug: ") + c.operation +
                                                              ": java.lang.NoClassDefFoundError: loader"));
        EXPECT_TRUE(Logged(std::string("<color=orange>") + c.operation +
                           " OnFailed False RetryCount: 1 RetryDelay: 3</color>"));
        RunSeconds(3);
        // Counts recorded calls and not loadCount: the load that threw was recorded but left no
        // listener, so loadCount would be 1.
        EXPECT_EQ(bridge_->CallsStartingWith(std::string("Load ") + c.format).size(), 2u);
    }
}

// The result itself is null here, so the log must print "null" without reading a code or message,
// and the retry must not depend on having a result.
TEST_F(OverseasAdapterTest, ANullErrorResultIsLoggedAndTheFormatStillRetries) {
    StartNetwork();
    OnSdkThread([&] { bridge_->loadListener("interstitial")->onError(nullptr); });
    EXPECT_TRUE(log_.Contains(engine::LogType::Error,
                              "SDKDebug: InterstitialAdListener onError\nErrorResult:\nnull"));
    Run();
    EXPECT_TRUE(
        Logged("<color=orange>LoadInterstitialAd OnFailed False RetryCount: 1 RetryDelay: 3</color>"));
    RunSeconds(3);
    EXPECT_EQ(bridge_->loadCount("interstitial"), 2u);
}

TEST_F(OverseasAdapterTest, AnErrorResultIsLoggedWithItsCodeAndMessage) {
    StartNetwork();
    OnSdkThread([&] {
        bridge_->loadListener("template")->onError(std::make_shared<FakeErrorResult>(1001, "timeout"));
    });
    EXPECT_TRUE(
        log_.Contains(engine::LogType::Error,
                      "SDKDebug: TemplateAdListener onError\nErrorResult:\nCode:\n1001\nMsg:\ntimeout"));
    Run();
    // For a banner, a failed load is also reported as a failed show.
    EXPECT_TRUE(Logged("NewAdEvent FailedShow Banner None VANTO Banner_FailedShow"));
}

TEST_F(OverseasAdapterTest, AnAdErrorIsLoggedWithItsFormatCodeAndMessage) {
    StartNetwork();
    const auto ad = Fill("appopen");
    OnSdkThread([&] { ad->listener()->onAdError(3, "M"); });
    EXPECT_TRUE(
        log_.Contains(engine::LogType::Error, "SDKDebug: AppOpen AdListener onAdError\nCode: 3\nMsg: M"));
    Run();
    // An error on an ad that had already loaded moves the state from Loaded to Failed, at the
    // frame after the report.
    EXPECT_EQ(adapter_->OnLoadAppOpenAd().Value(), AdLoadState::Failed);
}

// Banner

class BannerTest : public OverseasAdapterTest {
  protected:
    void Expose() {
        // The adapter must have attached its listener by now, so a test fills the load before
        // calling this.
        const auto listener = bridge_->Ad("template", shown_)->listener();
        OnSdkThread([&] { listener->onAdExpose(); });
        Run();
    }
    // Index of the load whose ad reports the impression; 0 is the first.
    std::size_t shown_ = 0;
};

TEST_F(BannerTest, GoesInAtTheSettingsPlaceAndPublishesItsShareOfTheActivity) {
    StartNetwork();
    Fill("template");
    bridge_->FlushUi();
    // Bottom, centred (0x50 | 0x01), wrapping its content (-2).
    EXPECT_EQ(bridge_->CallsStartingWith("AddView"),
              std::vector<std::string>{"AddView view0(template#0) width=-2 height=-2 gravity=81"});
    // Building and attaching the view belong to the UI thread, the opposite of the loads, which
    // must come from the main thread.
    for (const char* call : {"DefaultTemplateViewAttributes", "BuildTemplateView", "AddView"})
        EXPECT_NE(bridge_->ThreadsOf(call).front(), main_) << call << " is the UI thread's";
    Run();
    EXPECT_TRUE(Logged("NewAdEvent Show Banner None VANTO Banner_Show"));
    Expose();
    // The fake's banner is 150 high and its activity 2400, and 150 / 2400 = 0.0625.
    EXPECT_EQ(adapter_->OnLoadBannerView().Value(), 0.0625f);
    EXPECT_TRUE(Logged("Activity View Size: 1080x2400"));
    EXPECT_TRUE(Logged("Template View Size: 1080x150 0.0625"));
    // A banner's revenue carries no placement, which the fake writes as "null".
    EXPECT_EQ(bridge_->CallsStartingWith("TrackAdExposeRevenue"),
              std::vector<std::string>{"TrackAdExposeRevenue Banner null"});
}

TEST_F(BannerTest, AnActivityWithoutHeightPublishesZero) {
    // Set before the banner is placed, since the share is worked out from the content view the
    // adapter finds.
    bridge_->SetActivitySize(1080, 0);
    StartNetwork();
    Fill("template");
    bridge_->FlushUi();
    // The share is 0 before the impression and 0 after it, so subscribers must not be told of a
    // change.
    adapter_->OnLoadBannerView().Register([](float) { ADD_FAILURE() << "the share stays 0"; });
    Expose();
    EXPECT_EQ(adapter_->OnLoadBannerView().Value(), 0.0f);
    EXPECT_TRUE(Logged("Template View Size: 1080x150 0"));
}

TEST_F(BannerTest, AnotherImpressionWithinTheCountdownReplacesThePendingRefresh) {
    StartNetwork();
    Fill("template");
    bridge_->FlushUi();
    Expose();
    // Ten seconds into the 30 second countdown a second impression starts it anew.
    RunSeconds(10);
    Expose();
    Run();
    EXPECT_EQ(SdkLineCount("LoadBannerView The operation was canceled."), 1);
    // 39.5 seconds have now passed since the first impression's frame, so its countdown would have
    // loaded already. The second one stands at 29.25 and needs the next second to pass 30.
    RunSeconds(29);
    EXPECT_EQ(bridge_->loadCount("template"), 1u);
    RunSeconds(1);
    EXPECT_EQ(SdkLineCount("LoadBannerView Refresh"), 1);
    EXPECT_EQ(bridge_->loadCount("template"), 2u);
}

TEST_F(BannerTest, HidingTakesTheViewOffTheUiThreadAndTheRefreshThenLoadsNothing) {
    StartNetwork();
    Fill("template");
    bridge_->FlushUi();
    Expose();
    // Clears the record only; loadCount below still includes the first load.
    bridge_->ClearCalls();
    adapter_->ShowBannerView(false);
    // The ad is destroyed at once on the main thread, while hiding the view is merely posted and
    // has not run yet.
    EXPECT_EQ(bridge_->Calls(), (std::vector<std::string>{"RunOnUiThread", "Destroy template#0"}));
    bridge_->FlushUi();
    EXPECT_EQ(bridge_->CallsStartingWith("SetVisibility"),
              std::vector<std::string>{"SetVisibility view0(template#0) 8"});
    log_.Clear();
    // Forty seconds go well past the 30 second countdown, and neither a load nor a log line may
    // come of it.
    RunSeconds(40);
    EXPECT_EQ(bridge_->loadCount("template"), 1u);
    EXPECT_TRUE(SdkLines().empty());
}

TEST_F(BannerTest, ABannerArrivingWhileHiddenIsToldLoadedBuiltNeverAttachedAndReleased) {
    StartNetwork();
    // Hidden while the first load is still unanswered, so the ad arrives for a banner nobody
    // wants.
    adapter_->ShowBannerView(false);
    Fill("template");
    EXPECT_TRUE(Logged("<color=orange>LoadBannerView OnLoaded False RetryCount: 0 RetryDelay: 3</color>"));
    bridge_->FlushUi();
    Run();
    // The view is still built on the UI thread; being hidden only keeps it from being added, and
    // the ad is then destroyed.
    EXPECT_EQ(bridge_->CallsStartingWith("BuildTemplateView"),
              std::vector<std::string>{"BuildTemplateView template#0"});
    EXPECT_TRUE(bridge_->CallsStartingWith("AddView").empty());
    EXPECT_TRUE(bridge_->Ad("template")->destroyed());
}

TEST_F(BannerTest, ShowingTwiceLoadsTwiceAndEachArrivalReplacesTheViewBefore) {
    StartNetwork();
    adapter_->ShowBannerView(true);
    adapter_->ShowBannerView(true);
    // One load from the start and one for each call. An unanswered load does not hold back these,
    // unlike a retry.
    ASSERT_EQ(bridge_->loadCount("template"), 3u);
    Fill("template", 1);
    Fill("template", 2);
    // Both arrivals are handled in one flush. The first adds view0, which belongs to template#1 as
    // load 0 was never answered; the second removes it and adds its own.
    bridge_->FlushUi();
    EXPECT_EQ(bridge_->CallsStartingWith("RemoveView"),
              std::vector<std::string>{"RemoveView view0(template#1)"});
    EXPECT_EQ(bridge_->CallsStartingWith("AddView").size(), 2u);
}

// The listeners' own promise: nothing thrown reaches the SDK's thread.
TEST(OverseasListeners, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    testing_support::LogCapture log;
    AdListener listener(SDK::Core::AdFormat::Banner);
    int ran = 0;
    // Added first, so the counting handler runs only if the throw does not end the round.
    listener.adClick.Add([] { throw std::runtime_error("handler broke"); });
    listener.adClick.Add([&] { ++ran; });
    EXPECT_NO_THROW(listener.onAdClick());
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "SDKDebug: Banner AdListener onAdClick"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "handler broke"));

    // Fails while the result is being turned into text, so the exception comes from the logging
    // step and not from a handler.
    struct Broken final : ErrorResult {
        int getErrCode() const override { throw std::runtime_error("no code"); }
        std::optional<std::string> getErrMsg() const override { return std::nullopt; }
    };
    AdLoadListener load("InterstitialAdListener", "onInterstitialAdLoaded");
    bool told = false;
    load.error.Add([&](const std::shared_ptr<ErrorResult>&) { told = true; });
    EXPECT_NO_THROW(load.onError(std::make_shared<Broken>()));
    // The handler must hear of the error even though it could not be described; otherwise the
    // format would never retry.
    EXPECT_TRUE(told);
    // The exception's text takes the place of the code and message lines.
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "SDKDebug: InterstitialAdListener onError\nErrorResult:\nno code"));
}

}  // namespace
}  // namespace overseas_test
