// The adapter base with a scripted network: the app-open launch flow, the handlers that
// initialisation makes, the app-state event, and the timed interstitial with its countdown.
#include "sdk/ads/ads_adapter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/time.h"
#include "platform/scene/scene_manager.h"
#include "sdk/ads/ads_count_down.h"
#include "tests/sdk/sdk_engine_fixture.h"

namespace {

using SDK::Core::AdLoadState;
using SDK::Core::AppState;
using SDK::QAds::AdsAdapter;

// Seconds per frame: ten frames make one second, and frame numbers below convert to time by this.
constexpr double kStep = 0.1;

// Writes "<operation>@<frame>" for each call; the test plays the network's answers.
class FakeNetwork final : public AdsAdapter {
  public:
    // Hands the base a function that keeps the app-state handler in appState, so that a test can
    // play foreground and background changes by calling it.
    FakeNetwork()
        : AdsAdapter([this](SDK::Core::IAppStateEventClient::Handler handler) { appState = handler; }) {}

    // Empty because the tests report the result of initialisation themselves, through Initialized.
    void Initialize() override {}
    void ShowAppOpenAd() override { Note("ShowAppOpenAd"); }
    void ShowBannerView(bool) override {}
    void ShowInterstitialAd(const std::optional<std::string>& placement) override {
        Note("ShowInterstitialAd " + placement.value_or("null"));
    }
    void ShowRewardedAd(const std::optional<std::string>&, std::function<void()>,
                        std::function<void()>) override {}

    using AdsAdapter::Initialized;
    // Plays the network's answer to an app-open load or show by setting the state that the adapter
    // watches.
    void SetAppOpen(AdLoadState state) { onLoadAppOpenAd.Value(state); }
    // The cancellation source exists from PlayInterstitialAd until it is stopped, also after the
    // ad was shown.
    bool running() const { return interstitialCts.has_value(); }

    std::vector<std::string> calls;
    SDK::Core::IAppStateEventClient::Handler appState;

  protected:
    void LoadAppOpenAd() override {
        // Noted before the state changes, so the record keeps its order even if something reacts
        // to Loading at once.
        Note("LoadAppOpenAd");
        onLoadAppOpenAd.Value(AdLoadState::Loading);
    }
    void DestroyAppOpenAd() override {}
    void LoadBannerView() override { Note("LoadBannerView"); }
    void DestroyBannerView() override {}
    void LoadInterstitialAd() override { Note("LoadInterstitialAd"); }
    void DestroyInterstitialAd() override {}
    void LoadRewardedAd() override { Note("LoadRewardedAd"); }
    void DestroyRewardedAd() override {}

  private:
    void Note(const std::string& call) {
        // The frame stamp lets a test check when a call was made, not just that it was made.
        calls.push_back(fmt::format("{}@{}", call, engine::Time::frameCount()));
    }
};

class AdsAdapterTest : public sdk_test::SdkEngineTest {
  protected:
    // The launch flow is off by default here, which keeps its loads and shows out of tests about
    // other things.
    explicit AdsAdapterTest(std::string_view settings = R"({"appOpenLaunch": false})")
        : SdkEngineTest(settings) {}

    void TearDown() override {
        // The adapter goes before the engine is torn down, while the engine its routines run on is
        // still there.
        network_.reset();
        SdkEngineTest::TearDown();
    }
    void Start() {
        network_.emplace();
        network_->Initialized(true);
    }
    void Run(int frames) { RunFrames(frames, kStep); }
    bool Logged(std::string_view line) const { return SdkLineCount(line) > 0; }

    // Optional, so that a test chooses when the adapter is built and can destroy or replace it
    // midway.
    std::optional<FakeNetwork> network_;
};

TEST_F(AdsAdapterTest, TheFirstTrueMakesTheHandlersWhichLoadOneFrameLater) {
    network_.emplace();
    // A false result is ignored: it makes no handlers and logs nothing.
    network_->Initialized(false);
    Run(3);
    EXPECT_TRUE(network_->calls.empty());
    EXPECT_TRUE(SdkLines().empty());

    network_->Initialized(true);
    // A repeated true must not make a second set of handlers. Both come at frame 3, so each load
    // appears once, at frame 4.
    network_->Initialized(true);
    Run(2);
    // The launch flow is off: the app-open handler exists at once and loads with the others.
    EXPECT_EQ(network_->calls, (std::vector<std::string>{"LoadAppOpenAd@4", "LoadBannerView@4",
                                                         "LoadInterstitialAd@4", "LoadRewardedAd@4"}));
    EXPECT_EQ(SdkLines().front(), "AdsAdapter Initialize True");
    EXPECT_EQ(SdkLineCount("AdsAdapter Initialize True"), 1);
}

TEST_F(AdsAdapterTest, ForegroundShowsTheAppOpenAdAndBackgroundOnlyLogs) {
    Start();
    network_->appState(AppState::Background);
    network_->appState(AppState::Foreground);
    EXPECT_TRUE(Logged("OnAppStateChanged Background"));
    EXPECT_TRUE(Logged("OnAppStateChanged Foreground"));
    // No frame has run yet, hence frame 0. The switch to the background added no call.
    EXPECT_EQ(network_->calls, std::vector<std::string>{"ShowAppOpenAd@0"});
}

class LaunchFlowTest : public AdsAdapterTest {
  protected:
    // Empty settings leave the defaults in force, under which the launch flow is on.
    LaunchFlowTest() : AdsAdapterTest("{}") {}
};

// The launch flow frame by frame (0.1 s each): the network's answers at given frames, and the
// calls the adapter makes. The app-open handler's first load is logged green; the flow's own are not.
TEST_F(LaunchFlowTest, LoadsUntilLoadedShowsWhenAllowedAndHandsOverAfterTheAd) {
    struct Answer {
        // The answer is given after this frame has run, so the adapter reacts on the next: Loaded
        // at 3 leads to ShowAppOpenAd@4. After Closed at 20 the new handler loads at 22, one frame
        // for the hand-over and one for the handler's own delay.
        int frame;
        std::optional<AdLoadState> state;  // none: the app says it has loaded
    };
    struct Case {
        const char* name;
        const char* settings;
        std::vector<Answer> answers;
        std::vector<std::string> appOpenCalls;  // LoadAppOpenAd and ShowAppOpenAd, with their frames
        // Whether the time-out line is logged. The limit is 5 seconds, or 50 frames, and the
        // handler then loads at frame 51.
        bool timedOut;
        int handlerLoads;  // the app-open handler's loads (green lines) by frame 100
    };
    const Case cases[] = {
        {"an ad ready in time is shown at once; the handler comes after its close",
         "{}",
         {{3, AdLoadState::Loaded}, {20, AdLoadState::Closed}},
         {"LoadAppOpenAd@0", "ShowAppOpenAd@4", "LoadAppOpenAd@22"},
         false,
         1},
        {"no ad in time: the time-out, then the handler",
         "{}",
         {},
         {"LoadAppOpenAd@0", "LoadAppOpenAd@51"},
         true,
         1},
        {"a failed load is asked for again on the next frame",
         "{}",
         {{2, AdLoadState::Failed}, {4, AdLoadState::Loaded}, {6, AdLoadState::Failed}},
         {"LoadAppOpenAd@0", "LoadAppOpenAd@3", "ShowAppOpenAd@5", "LoadAppOpenAd@8"},
         false,
         1},
        {"with AppOpenBefore off the show waits for the app",
         R"({"appOpenBefore": false})",
         {{2, AdLoadState::Loaded}, {30, std::nullopt}, {40, AdLoadState::Closed}},
         {"LoadAppOpenAd@0", "ShowAppOpenAd@31", "LoadAppOpenAd@42"},
         false,
         1},
        {"with AppOpenBefore off and no word from the app, never shown, never handed over",
         R"({"appOpenBefore": false})",
         {{2, AdLoadState::Loaded}},
         {"LoadAppOpenAd@0"},
         false,
         0},
        {"launch off: no load and no show, the handler at once",
         R"({"appOpenLaunch": false})",
         {},
         {"LoadAppOpenAd@1"},
         false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old adapter is destroyed before its engine is restarted. The restart also sets the
        // frame count back to 0, which the expected calls rely on.
        network_.reset();
        auto parsed = SDK::Core::SDKSettings::Parse(c.settings);
        ASSERT_TRUE(parsed.settings);
        Restart();
        // Put in after the restart and before Start, so that the new adapter runs under this
        // case's settings.
        SDK::Core::SDKSettings::ReplaceInstance(std::move(parsed.settings));
        // Drops lines from earlier cases, which would otherwise be counted in the checks below.
        log_.Clear();
        Start();
        for (int frame = 1; frame <= 100; ++frame) {
            Run(1);
            for (const Answer& answer : c.answers) {
                if (answer.frame != frame) continue;
                if (answer.state) {
                    network_->SetAppOpen(*answer.state);
                } else {
                    // Stands for the app saying that it has loaded; with AppOpenBefore off, the
                    // show waits for this.
                    network_->OnAppLoaded().Value(true);
                }
            }
        }
        std::vector<std::string> appOpen;
        for (const std::string& call : network_->calls) {
            // Matches both LoadAppOpenAd and ShowAppOpenAd and leaves out the banner, interstitial
            // and rewarded loads.
            if (call.find("AppOpenAd@") != std::string::npos) appOpen.push_back(call);
        }
        EXPECT_EQ(appOpen, c.appOpenCalls);
        EXPECT_EQ(Logged("AppOpen Launch Timeout: The operation was canceled."), c.timedOut);
        // The flow's own loads lack the green line, so this tells the handler's loads from them,
        // although both are in the list of calls.
        EXPECT_EQ(SdkLineCount("<color=green>LoadAppOpenAd</color>"), c.handlerLoads);
    }
}

TEST_F(LaunchFlowTest, TheTimeOutCountsGameTime) {
    Start();
    engine::Time::SetTimeScale(0.0f);
    // Ten seconds of real time, twice the limit, but no game time at all.
    Run(100);
    EXPECT_FALSE(Logged("AppOpen Launch Timeout: The operation was canceled."));
    engine::Time::SetTimeScale(1.0f);
    // 51 frames are 5.1 seconds, just past the limit, which shows that the frozen time did not
    // count.
    Run(51);
    EXPECT_TRUE(Logged("AppOpen Launch Timeout: The operation was canceled."));
}

// The timed interstitial, with and without a countdown overlay in the scenes.
class TimedInterstitialTest : public AdsAdapterTest {
  protected:
    void SetUp() override {
        AdsAdapterTest::SetUp();
        Start();
        // Lets the handlers do their first loads, which are then cleared, so calls holds just what
        // the test itself causes.
        Run(2);
        network_->calls.clear();
    }
    void AddCountDown() {
        // The overlay comes from a scene file. Tests that read CountDown() must call this first.
        engine::SceneManager::LoadSceneFile(std::filesystem::path(BUSGAME_FIXTURE_DIR) /
                                            "sdk/ads_countdown.json");
    }
    SDK::QAds::AdsCountDown* CountDown() const {
        return engine::Object::FindObjectOfType<SDK::QAds::AdsCountDown>().get();
    }
    int Shows() const {
        return static_cast<int>(std::count_if(
            network_->calls.begin(), network_->calls.end(),
            [](const auto& call) { return call.starts_with("ShowInterstitialAd PlayInterstitialAd@"); }));
    }
    // Adding 0.5 rounds to the nearest frame. Without it, a quotient a hair under 598 would be cut
    // to 597.
    void RunSeconds(double seconds) { Run(static_cast<int>(seconds / kStep + 0.5)); }
};

TEST_F(TimedInterstitialTest, WithoutACountdownItShowsAfterTheWholeLoopCountdown) {
    network_->PlayInterstitialAd();
    // 59.8 and then 60.1 seconds bracket the full minute with a little room on both sides.
    RunSeconds(59.8);
    EXPECT_EQ(Shows(), 0);
    RunSeconds(0.3);
    EXPECT_EQ(Shows(), 1);
    // Two more minutes would be enough for further showings if the loop restarted by itself.
    RunSeconds(120);
    EXPECT_EQ(Shows(), 1) << "one showing per call; the network restarts it";
    EXPECT_TRUE(network_->running());
}

TEST_F(TimedInterstitialTest, TheCountdownTakesItsFiveSecondsOfRealTimeOffTheWait) {
    AddCountDown();
    network_->PlayInterstitialAd();
    // The overlay is due at 60 - 5 = 55 seconds: hidden at 54.8 and visible at 55.2.
    RunSeconds(54.8);
    EXPECT_EQ(CountDown()->m_CanvasGroup->alpha(), 0.0f);
    RunSeconds(0.4);
    EXPECT_EQ(CountDown()->m_CanvasGroup->alpha(), 1.0f);
    // The countdown goes on at time scale 0, as the level-end screens set it.
    engine::Time::SetTimeScale(0.0f);
    // 55.2 + 4.6 = 59.8 seconds, still before the end of the countdown; the next 0.3 passes it.
    // Game time stands still here, so the countdown has to run on real time.
    RunSeconds(4.6);
    EXPECT_EQ(Shows(), 0);
    RunSeconds(0.3);
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(CountDown()->m_CanvasGroup->alpha(), 0.0f);
}

TEST_F(TimedInterstitialTest, TheWaitCountsGameTime) {
    engine::Time::SetTimeScale(0.0f);
    network_->PlayInterstitialAd();
    // Twice the full wait in real time, with no game time passing.
    RunSeconds(120);
    EXPECT_EQ(Shows(), 0);
}

TEST_F(TimedInterstitialTest, PlayingAgainStopsTheFirstAndWaitsTheFullTimeAgain) {
    network_->PlayInterstitialAd();
    RunSeconds(30);
    // Stops the first wait, which logs one line, and starts a new one from zero.
    network_->PlayInterstitialAd();
    Run(1);
    EXPECT_EQ(SdkLineCount("StopInterstitialAd"), 1);
    RunSeconds(59.8);
    // Nearly 90 seconds after the first call. Had the first wait gone on, its ad would have been
    // shown about 30 seconds ago.
    EXPECT_EQ(Shows(), 0);
    RunSeconds(0.3);
    EXPECT_EQ(Shows(), 1);
}

TEST_F(TimedInterstitialTest, StopDuringTheCountdownHidesItAndShowsNothing) {
    AddCountDown();
    network_->PlayInterstitialAd();
    // Inside the countdown, which runs from 55 to 60 seconds.
    RunSeconds(57);
    ASSERT_EQ(CountDown()->m_CanvasGroup->alpha(), 1.0f);
    network_->StopInterstitialAd();
    EXPECT_FALSE(network_->running());
    // Stopping clears running() at once, but the overlay is given one frame to be hidden.
    Run(1);
    EXPECT_EQ(CountDown()->m_CanvasGroup->alpha(), 0.0f);
    EXPECT_EQ(SdkLineCount("StopInterstitialAd"), 1);
    // Runs well past the moment when the ad would have been shown.
    RunSeconds(60);
    EXPECT_EQ(Shows(), 0);
}

TEST_F(TimedInterstitialTest, ADestroyedAdapterEndsItsRoutinesQuietly) {
    AddCountDown();
    network_->PlayInterstitialAd();
    RunSeconds(57);
    network_.reset();
    // Cleared after the adapter is gone, so any SDK line found below was written by a routine that
    // outlived it.
    log_.Clear();
    // Passes the 60-second mark, where a routine still alive would have gone on to the show.
    RunSeconds(10);
    EXPECT_TRUE(SdkLines().empty());
    EXPECT_EQ(CountDown()->m_CanvasGroup->alpha(), 0.0f);
}

}  // namespace
