// The overseas adapter over the real Java bridge against the phone's ad SDK stand-in: each
// operation's Java calls in order and with their arguments (the stand-in's journal), the banner in
// the activity, and callbacks from several Java threads at once reaching the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/java/android_java_runnable.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/core/sdk_thread_dispatcher.h"
#include "sdk/overseas/java_overseas_bridge.h"
#include "sdk/overseas/overseas_ads_adapter.h"
#include "tests/sdk/runtime/sdk_manager_access.h"
#include "tests/sdk/sdk_java_fixture.h"

namespace sdk_test {
namespace {

using SDK::QOverseas::JavaOverseasBridge;
using SDK::QOverseas::OverseasAdsAdapter;

// Gives each of the four formats its own ad unit id, so a journal line shows which format made it;
// the load test compares against exactly these ids.
constexpr const char* kSettings = R"({"adSdk": "VANTO", "appOpenLaunch": false, "overseasAppId": "app-1",
    "overseasAppOpenId": "open-1", "overseasInterstitialId": "inter-1", "overseasRewardedId": "reward-1",
    "overseasBannerId": "banner-1"})";

class OverseasJavaTest : public SdkJavaTest {
  protected:
    void SetUp() override {
        SdkJavaTest::SetUp();
        UseSettings(kSettings);
        SDK::Core::SDKThreadDispatcher::Initialize();
    }
    void TearDown() override {
        // Java threads finish first, then the adapter goes, and only then the base fixture.
        ASSERT_TRUE(Settle());
        adapter_.reset();
        SdkJavaTest::TearDown();
    }

    // Replaces the settings for the whole process, so it has to run before the adapter is
    // initialised. JSON that does not parse fails the test with the parser's message and leaves
    // the earlier settings in place.
    void UseSettings(const char* json) {
        auto parsed = SDK::Core::SDKSettings::Parse(json);
        ASSERT_TRUE(parsed.settings) << parsed.error;
        SDK::Core::SDKSettings::ReplaceInstance(std::move(parsed.settings));
    }
    void Make() { adapter_.emplace(std::make_shared<JavaOverseasBridge>()); }
    // Initialize, the SDK's answer, and the frame of the first loads with their answers.
    void StartNetwork() {
        Make();
        adapter_->Initialize();
        Pump();
    }
    // Lets the Java threads finish and the main thread take what they posted, a few times over.
    void Pump(int rounds = 4) {
        // One round is not enough, because what runs in a frame can start Java work whose answer
        // is posted for a later one. After Initialize, round 1 takes the init answer, round 2
        // makes the first loads and round 3 takes their answers.
        for (int round = 0; round < rounds; ++round) {
            ASSERT_TRUE(Settle());
            RunFrame();
        }
    }
    // The journal without the stand-ins' callbacks, ad numbers and media request ids written alike.
    std::vector<std::string> Calls(std::size_t from = 0) const {
        // Matches a version 4 UUID only: the third group starts with 4 and the fourth with 8, 9, a
        // or b. An id of another shape stays as it is and fails the comparison.
        static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
        static const std::regex ad("Ad#[0-9]+");
        std::vector<std::string> calls;
        const auto journal = Journal();
        // `from` is an index into the raw journal, callbacks included, so take it from
        // Journal().size() and not from the size of an earlier Calls() result.
        for (std::size_t i = from; i < journal.size(); ++i) {
            if (journal[i].starts_with("-> ")) continue;
            calls.push_back(std::regex_replace(std::regex_replace(journal[i], uuid, "<uuid>"), ad, "Ad#n"));
        }
        return calls;
    }
    // Searches the whole journal, so after a retry the count includes the first attempt. End the
    // prefix with "(" to match a single method; without it, longer names match too.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
        std::vector<std::string> calls;
        for (std::string& call : Calls()) {
            if (call.starts_with(prefix)) calls.push_back(std::move(call));
        }
        return calls;
    }
    // Gives an empty string when no entry has the prefix, so a call that was not made fails the
    // thread comparison instead of asking for index -1.
    std::string ThreadOf(const std::string& prefix) const {
        const auto index = standIns.CallStatic<std::int32_t>("journalIndexOf", prefix);
        return index < 0 ? "" : standIns.CallStatic<std::string>("journalThread", index);
    }
    // Counts lines equal to the whole text, not lines that contain it.
    long SdkLineCount(const std::string& line) const {
        const auto lines = SdkLines();
        return std::count(lines.begin(), lines.end(), "SDKDebug: " + line);
    }

    std::optional<OverseasAdsAdapter> adapter_;
    // Taken while the fixture is constructed, on the thread that also runs the test body and its
    // frames.
    const std::string mainThread_ = standins_test::CurrentJavaThread();
};

TEST_F(OverseasJavaTest, InitializeMakesItsJavaCallsInOrderWithOrWithoutTheDebugLog) {
    for (const bool debugLog : {false, true}) {
        SCOPED_TRACE(debugLog);
        Reset();
        UseSettings(debugLog ? R"({"adSdk": "VANTO", "overseasAppId": "app-1", "overseasDebugLog": true})"
                             : R"({"adSdk": "VANTO", "overseasAppId": "app-1"})");
        Make();
        adapter_->Initialize();
        std::vector<std::string> expected{"TrackApiHelper.getRegion()", "AdLoaderManager.getInstance()"};
        // The debug log is opened between getting the instance and building the parameters, so its
        // place in the list matters as well as its presence.
        if (debugLog) expected.emplace_back("AdLoaderManager.openDebugLog(context=Activity)");
        for (
            const char* call :
            {"InitParams.Builder(context=Activity)", R"(InitParams.Builder.setAppId(appId="app-1"))",
             R"(InitParams.Builder.setSystemId(systemId=""))", R"(InitParams.Builder.setChannel(channel=""))",
             R"(InitParams.Builder.setBrand(brand="pelvo"))", R"(InitParams.Builder.setRegion(region="IN"))",
             "InitParams.Builder.build()",
             R"(AdLoaderManager.init(params=InitParams(appId="app-1", systemId="", channel="", brand="pelvo", )"
             R"(region="IN"), callback=IInitCallback))"})
            expected.emplace_back(call);
        // No frame has run yet, so the whole list has to come from Initialize itself and not from
        // work queued for the main thread.
        EXPECT_EQ(Calls(), expected);
        EXPECT_EQ(overseas.CallStatic<bool>("isDebugLogOpen"), debugLog);
        Pump(1);
        EXPECT_EQ(SdkLineCount("AdsAdapter Initialize True"), 1);
        // Ends the pass as TearDown would, then clears the log, so that the count of 1 above also
        // holds in the second pass.
        ASSERT_TRUE(Settle());
        adapter_.reset();
        log_.Clear();
    }
}

TEST_F(OverseasJavaTest, ARegionThatCannotBeReadLeavesTheSdkUninitialisedWithOneErrorLine) {
    // Reading the region is the first Java call of Initialize, so a failure there comes before
    // AdLoaderManager.init.
    engine::AndroidJavaClass("com.busgame.testing.TrackingControl").CallStatic("failRegion", "no region");
    StartNetwork();
    // StartNetwork has run four rounds by now, so an exact count of 1 also rules out a repeated
    // error in later frames.
    EXPECT_EQ(log_.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error,
                              "SDKDebug: InitCallback java.lang.IllegalStateException: no region"));
    EXPECT_FALSE(overseas.CallStatic<bool>("isInitialised"));
}

TEST_F(OverseasJavaTest, EachFormatsLoadMakesItsJavaCallsInOrder) {
    Make();
    adapter_->Initialize();
    Pump(1);  // the SDK's init answer, taken on the main thread: the handlers exist
    // Marks the raw journal after start-up, so the list below holds just what the next single
    // frame does.
    const std::size_t before = Journal().size();
    RunFrame();  // their first loads
    const std::string pageInfo = R"(PageInfo(pageId="pageId", modelId="modelId", posId="posId"))";
    // The banner, interstitial and rewarded requests are built with no setters and keep these
    // defaults; only the app open request sets an id, page info and timeout.
    const std::string plain = R"(request=ReqNativeAdParams(mediaReqId=null, pageInfo=null, timeout=0)))";
    // The order is part of the check: app open, banner, interstitial, rewarded, all within one
    // frame.
    EXPECT_EQ(
        Calls(before),
        (std::vector<std::string>{
            R"(AppOpenAdLoader(context=Activity, adUnitId="open-1", listener=IAppOpenAdListener))",
            R"(ReqNativeAdParams.PageInfo(pageId="pageId", modelId="modelId", posId="posId"))",
            "ReqNativeAdParams.Builder()",
            R"(ReqNativeAdParams.Builder.setMediaReqId(mediaReqId="<uuid>"))",
            "ReqNativeAdParams.Builder.setPageInfo(pageInfo=" + pageInfo + ")",
            "ReqNativeAdParams.Builder.setTimeout(timeout=3600)",
            "ReqNativeAdParams.Builder.build()",
            R"(AppOpenAdLoader.loadAd(adUnitId="open-1", request=ReqNativeAdParams(mediaReqId="<uuid>", )"
            "pageInfo=" +
                pageInfo + ", timeout=3600))",
            "Activity.findViewById(id=16908290)",
            R"(TemplateAdLoader(context=Activity, adUnitId="banner-1", listener=ITemplateAdListener))",
            "ReqNativeAdParams.Builder()",
            "ReqNativeAdParams.Builder.build()",
            R"(TemplateAdLoader.loadAd(adUnitId="banner-1", )" + plain,
            R"(InterstitialAdLoader(context=Activity, adUnitId="inter-1", listener=IInterstitialAdListener))",
            "ReqNativeAdParams.Builder()",
            "ReqNativeAdParams.Builder.build()",
            R"(InterstitialAdLoader.loadAd(adUnitId="inter-1", )" + plain,
            R"(RewardedAdLoader(context=Activity, adUnitId="reward-1", listener=IRewardedAdListener))",
            "ReqNativeAdParams.Builder()",
            "ReqNativeAdParams.Builder.build()",
            R"(RewardedAdLoader.loadAd(adUnitId="reward-1", )" + plain}));
    Pump();
    // Each loaded ad gets its listener; a reload destroys the ad before and asks with a new id.
    for (const char* call : {"AppOpenAd.registerAdListener(", "InterstitialAd.registerAdListener(",
                             "RewardedAd.registerAdListener(", "TemplateAd.setAdListener("})
        EXPECT_EQ(CallsStartingWith(call).size(), 1u) << call;
    // The listener is registered by the main thread when it takes the posted answer, not by the
    // Java thread that delivered the ad.
    EXPECT_EQ(ThreadOf("InterstitialAd.registerAdListener("), mainThread_);
    // Closing the app open ad is what sets off its reload.
    ASSERT_TRUE(overseas.CallStatic<bool>("fireAdEvent", "appopen", "close"));
    Pump();
    EXPECT_EQ(CallsStartingWith("AppOpenAd.destroy(").size(), 1u);
    const auto ids = CallsStartingWith("ReqNativeAdParams.Builder.setMediaReqId(");
    // Fatal on purpose, since raw[0] and raw[1] are indexed below.
    ASSERT_EQ(ids.size(), 2u);
    const auto journal = Journal();
    // Calls() has turned each id into "<uuid>", so only the raw journal can show that the two ids
    // differ.
    std::vector<std::string> raw;
    for (const auto& call : journal) {
        if (call.starts_with("ReqNativeAdParams.Builder.setMediaReqId(")) raw.push_back(call);
    }
    EXPECT_NE(raw[0], raw[1]);
}

TEST_F(OverseasJavaTest, TheBannerGoesIntoTheActivityOnTheUiThreadAndPublishesItsShare) {
    StartNetwork();
    EXPECT_EQ(CallsStartingWith("TemplateAd.setAdListener(").size(), 1u);
    // The prefix has no "(" so that it catches both Builder() and Builder.build().
    const auto attach = CallsStartingWith("TemplateAdViewAttributes.Builder");
    EXPECT_EQ(attach, (std::vector<std::string>{"TemplateAdViewAttributes.Builder()",
                                                "TemplateAdViewAttributes.Builder.build()"}));
    EXPECT_EQ(CallsStartingWith("FrameLayout.addView("),
              std::vector<std::string>{"FrameLayout.addView(child=TemplateAdView(TemplateAd#n), "
                                       "params=FrameLayout.LayoutParams(width=-2, height=-2, gravity=81))"});
    EXPECT_EQ(ThreadOf("FrameLayout.addView("), standins_test::kUiThread);
    EXPECT_EQ(android.CallStatic<std::int32_t>("contentChildCount"), 1);
    ASSERT_TRUE(overseas.CallStatic<bool>("fireAdEvent", "template", "expose"));
    Pump(1);
    // The share is the view's height over the activity's: 150 pixels give 0.0625 when the activity
    // is 2400 high. A float holds that value exactly, so EXPECT_EQ needs no tolerance.
    EXPECT_EQ(adapter_->OnLoadBannerView().Value(), 0.0625f);
    EXPECT_EQ(SdkLineCount("Template View Size: 1080x150 0.0625"), 1);
    EXPECT_EQ(ThreadOf("TrackUtils.trackAdExposeRevenue("), mainThread_);

    // Hiding does more than change visibility: the ad is destroyed too.
    adapter_->ShowBannerView(false);
    Pump(1);
    EXPECT_EQ(CallsStartingWith("TemplateAdView.setVisibility("),
              std::vector<std::string>{"TemplateAdView.setVisibility(visibility=8)"});
    EXPECT_EQ(CallsStartingWith("TemplateAd.destroy(").size(), 1u);
}

TEST_F(OverseasJavaTest, ABannerInAnActivityWithoutHeightPublishesZero) {
    // Set before the network starts, so the banner meets the zero height from the beginning.
    // Dividing by it would give no usable share, hence the expected 0.
    android.CallStatic("setWindowSize", 1080, 0);
    StartNetwork();
    ASSERT_TRUE(overseas.CallStatic<bool>("fireAdEvent", "template", "expose"));
    Pump(1);
    EXPECT_EQ(adapter_->OnLoadBannerView().Value(), 0.0f);
    EXPECT_EQ(SdkLineCount("Activity View Size: 1080x0"), 1);
}

// onInitComplete three times, at once on threads of their own, starts the network once.
TEST_F(OverseasJavaTest, InitCompleteFromSeveralJavaThreadsAtOnceStartsTheNetworkOnce) {
    overseas.CallStatic("setOwnThreads", true);
    // Parks the callbacks until releaseCallbacks. Initialize brings one and the two
    // fireInitComplete calls add two, which makes the 3 awaited below; without that wait they
    // could run one after another and the race would go untested.
    overseas.CallStatic("holdCallbacks");
    Make();
    adapter_->Initialize();
    ASSERT_TRUE(overseas.CallStatic<bool>("fireInitComplete"));
    ASSERT_TRUE(overseas.CallStatic<bool>("fireInitComplete"));
    ASSERT_TRUE(overseas.CallStatic<bool>("awaitHeldCallbacks", 3));
    overseas.CallStatic("releaseCallbacks");
    Pump();
    // Each callback logs its arrival, but only one gets as far as starting the network.
    EXPECT_EQ(SdkLineCount("InitCallback onInitComplete"), 3);
    EXPECT_EQ(SdkLineCount("AdsAdapter Initialize True"), 1);
    EXPECT_EQ(CallsStartingWith("InterstitialAdLoader.loadAd(").size(), 1u);
}

TEST_F(OverseasJavaTest, ARewardReportedTwiceAtOnceIsGrantedOnceOnTheMainThread) {
    StartNetwork();
    // The vector has no lock: it relies on the reward action running on the main thread, which the
    // recorded thread id then proves.
    std::vector<std::thread::id> rewards;
    adapter_->ShowRewardedAd(
        "Revive", [&] { rewards.push_back(std::this_thread::get_id()); }, nullptr);
    Pump(1);
    EXPECT_EQ(ThreadOf("RewardedAd.show("), standins_test::kUiThread);
    // Switched on only after the show. Held any earlier, the init and load answers would not
    // arrive and there would be no ad to show.
    overseas.CallStatic("setOwnThreads", true);
    overseas.CallStatic("holdCallbacks");
    ASSERT_TRUE(overseas.CallStatic<bool>("fireReward", 0));
    ASSERT_TRUE(overseas.CallStatic<bool>("fireReward", 0));
    ASSERT_TRUE(overseas.CallStatic<bool>("awaitHeldCallbacks", 2));
    overseas.CallStatic("releaseCallbacks");
    Pump(1);
    // One comparison checks both points: a single grant, and on this thread.
    EXPECT_EQ(rewards, std::vector<std::thread::id>{std::this_thread::get_id()});
    // Both reports are logged and counted as events; only the grant is limited to one.
    EXPECT_EQ(SdkLineCount("RewardCallback onReward"), 2);
    EXPECT_EQ(SdkLineCount("NewAdEvent Show RewardedVideo None VANTO Revive"), 2);
}

// The UI thread is busy when the show is posted; meanwhile the main thread reloads and destroys the
// ad. The show, when its turn comes, still holds a live reference to the ad it was asked for.
TEST_F(OverseasJavaTest, AShowPostedToTheUiThreadKeepsItsAdThroughAReload) {
    StartNetwork();
    std::atomic<bool> release{false};
    // Keeps the UI thread spinning, so the show posted next has to queue behind this runnable.
    activity.Call("runOnUiThread", engine::AndroidJavaRunnable::Make([&] {
                      while (!release) std::this_thread::yield();
                  }));
    adapter_->ShowInterstitialAd(std::nullopt);
    ASSERT_TRUE(overseas.CallStatic<bool>("fireAdEvent", "interstitial", "close"));
    // Pump would wait for the UI thread, which cannot finish until `release` is set, so only the
    // callbacks are awaited here.
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(overseas.CallStatic<bool>("awaitCallbacksIdle"));
        RunFrame();
    }
    const auto destroyed = CallsStartingWith("InterstitialAd.destroy(");
    ASSERT_EQ(destroyed.size(), 1u);
    // Confirms the order under test: the ad is already destroyed while its show is still waiting.
    EXPECT_TRUE(CallsStartingWith("InterstitialAd.show(").empty());
    release = true;
    Pump();
    const auto journal = Journal();
    // Read from the raw journal, because Calls() writes all ad numbers alike.
    std::string destroyedAd;
    std::string shownAd;
    for (const auto& call : journal) {
        if (call.starts_with("InterstitialAd.destroy(")) destroyedAd = call.substr(call.find("ad="));
        if (call.starts_with("InterstitialAd.show(")) shownAd = call.substr(call.find("ad="));
    }
    // The show entry is cut at its first comma and the destroy entry at its closing parenthesis,
    // which leaves "ad=" and the numbered ad on both sides.
    EXPECT_EQ(shownAd.substr(0, shownAd.find(',')), destroyedAd.substr(0, destroyedAd.find(')')));
}

TEST_F(OverseasJavaTest, ALoadTheStandInRefusesIsRetriedAfterTheDelay) {
    overseas.CallStatic("scriptThrow", "interstitial", "load refused");
    StartNetwork();
    EXPECT_TRUE(log_.Contains(engine::LogType::Error,
                              "SDKDebug: LoadInterstitialAd: java.lang.IllegalStateException: load refused"));
    // The refused call is journaled as well, so 1 means that no retry has happened before the
    // delay.
    EXPECT_EQ(CallsStartingWith("InterstitialAdLoader.loadAd(").size(), 1u);
    for (int frame = 0; frame < 160; ++frame) RunFrame();  // 3.2 s
    Pump();
    EXPECT_EQ(CallsStartingWith("InterstitialAdLoader.loadAd(").size(), 2u);
    // Two loads but one listener: the refused load brought no ad, the retry did.
    EXPECT_EQ(CallsStartingWith("InterstitialAd.registerAdListener(").size(), 1u);
}

TEST_F(OverseasJavaTest, ANullErrorResultIsLoggedAndTheFormatRetries) {
    // The listener receives null in place of an error object, so it has to log "null" without
    // calling a getter on it.
    overseas.CallStatic("scriptNullError", "rewarded");
    StartNetwork();
    EXPECT_TRUE(
        log_.Contains(engine::LogType::Error, "SDKDebug: RewardedAdListener onError\nErrorResult:\nnull"));
    for (int frame = 0; frame < 160; ++frame) RunFrame();
    Pump();
    EXPECT_EQ(CallsStartingWith("RewardedAdLoader.loadAd(").size(), 2u);
}

TEST_F(OverseasJavaTest, AnErrorResultIsReadAndLoggedOnTheSdksThread) {
    overseas.CallStatic("scriptError", "template", 1001, "timeout");
    StartNetwork();
    EXPECT_TRUE(
        log_.Contains(engine::LogType::Error,
                      "SDKDebug: TemplateAdListener onError\nErrorResult:\nCode:\n1001\nMsg:\ntimeout"));
    // The error is read on the thread that delivered it, before anything passes to the main
    // thread.
    EXPECT_EQ(ThreadOf("ErrorResult.getErrCode("), standins_test::kUiThread);
}

// The SDK start-up of a program that links the overseas network makes this adapter and starts the SDK.
TEST_F(OverseasJavaTest, StartUpMakesTheOverseasAdapterAndStartsTheSdk) {
    SDK::Runtime::SDKManagerTestAccess::Initialize();
    EXPECT_NE(dynamic_cast<OverseasAdsAdapter*>(SDK::Runtime::SDKManagerTestAccess::AdsAdapter()), nullptr);
    // Checked before a frame has run: init is called within start-up itself.
    EXPECT_EQ(CallsStartingWith("AdLoaderManager.init(").size(), 1u);
    Pump();
    EXPECT_EQ(SdkLineCount("AdsAdapter Initialize True"), 1);
    // The manager owns this adapter and adapter_ stays empty, so TearDown would not release it; it
    // is let go here once the Java threads have finished.
    ASSERT_TRUE(Settle());
    SDK::Runtime::SDKManagerTestAccess::Forget();
}

}  // namespace
}  // namespace sdk_test
