/*
 * Checks the static facade before start-up, after start-up without an adapter factory, and with a
 * recording fake behind it. An ad call goes through the facade to the adapter, where the fake
 * turns it into text in calls_, so one vector comparison covers order, arguments and count. The
 * adapter and its factory are static state shared by the tests: a test that wants the fake sets
 * the factory before start-up, and teardown drops both.
 */
#include "sdk/runtime/sdk_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/analytics/game_analytics_control.h"
#include "platform/app/player.h"
#include "platform/core/load_time_hooks.h"
#include "platform/core/time.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/core/sdk_thread_dispatcher.h"
#include "tests/sdk/runtime/fake_ads_adapter.h"
#include "tests/sdk/runtime/sdk_manager_access.h"
#include "tests/support/log_capture.h"

namespace {

using SDK::Core::AdLoadState;
using SDK::Core::GAProgressionStatus;
using SDK::Runtime::SDKManager;
using SDK::Runtime::SDKManagerTestAccess;
using sdk_test::FakeAdsAdapter;

// Booted without the load-time hooks, so a test runs the facade's start-up when it means to. What
// the start-up makes lives for the process; the tests forget it between them.
class SDKManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        player_.emplace(engine::PlayerOptions{.runLoadTimeHooks = false});
        // Default settings replace whatever an earlier test in the same process installed.
        SDK::Core::SDKSettings::ReplaceInstance(std::make_unique<SDK::Core::SDKSettings>());
    }
    void TearDown() override {
        // The factory captures this fixture and the fake writes into calls_, so both must leave
        // the static facade before the fixture is destroyed, or a later test could call into freed
        // memory.
        SDKManagerTestAccess::Forget();
        player_.reset();
    }

    // The factory has to be in place before Initialize, which asks it for the adapter; with no
    // factory the adapter stays null.
    void StartWithFakeAdapter() {
        SDKManager::SetAdsAdapterFactory([this] {
            ++made_;
            return std::make_unique<FakeAdsAdapter>(calls_);
        });
        SDKManagerTestAccess::Initialize();
    }
    // Valid only after StartWithFakeAdapter: the cast is unchecked, and before start-up there is
    // no adapter to dereference.
    FakeAdsAdapter& Fake() const { return static_cast<FakeAdsAdapter&>(*SDKManagerTestAccess::AdsAdapter()); }

    // One call of every ad operation, as the game makes them.
    static void CallEveryAdOperation(int& rewards) {
        SDKManager::ShowAppOpenAd();
        SDKManager::ShowBannerView(true);
        SDKManager::ShowBannerView(false);
        SDKManager::ShowInterstitialAd(std::nullopt);
        SDKManager::ShowInterstitialAd("Next");
        SDKManager::PlayInterstitialAd();
        SDKManager::StopInterstitialAd();
        SDKManager::ShowRewardedAd(
            "GetMoney", [&rewards] { ++rewards; }, nullptr);
    }

    // Built with the fixture, so it is already capturing when SetUp boots the player.
    testing_support::LogCapture log_;
    std::vector<std::string> calls_;
    int made_ = 0;
    std::optional<engine::Player> player_;
};

TEST_F(SDKManagerTest, WithoutAnAdapterAdCallsDoNothingAndTheAdStateReadsAsItsDefaults) {
    int rewards = 0;
    CallEveryAdOperation(rewards);
    EXPECT_EQ(rewards, 0);
    // Nothing is logged either: a missing adapter is an ordinary state for the facade, not an
    // error.
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_FALSE(SDKManager::OnAppLoaded().Value());
    EXPECT_EQ(SDKManager::OnLoadAppOpenAd().Value(), AdLoadState::None);
    EXPECT_EQ(SDKManager::OnLoadBannerView().Value(), 0.0f);
    EXPECT_FALSE(SDKManager::OnLoadInterstitialAd().Value());
    EXPECT_FALSE(SDKManager::OnLoadRewardedAd().Value());
    EXPECT_EQ(SDKManager::OnVantoRewarded().Value(), 0);

    // A listener hears the default at once, as it would from a network adapter.
    std::vector<float> heights;
    SDKManager::OnLoadBannerView().RegisterWithInitValue(
        [&heights](float height) { heights.push_back(height); });
    EXPECT_EQ(heights, std::vector<float>{0.0f});
    // Reading the properties and registering a listener must not create an adapter as a side
    // effect.
    EXPECT_EQ(SDKManagerTestAccess::AdsAdapter(), nullptr);
}

TEST_F(SDKManagerTest, TheDefaultAdStateIsFreshForEachBoot) {
    SDKManager::OnAppLoaded().Value(true);
    int heard = 0;
    // Registered after the value became true, and Register does not replay the current value, so
    // heard stays 0 until a later change.
    SDKManager::OnAppLoaded().Register([&heard] { ++heard; });
    player_->Restart();
    EXPECT_FALSE(SDKManager::OnAppLoaded().Value());
    // The restarted property reads false, so this is a real change that would raise heard to 1 if
    // the old listener had survived the restart.
    SDKManager::OnAppLoaded().Value(true);
    EXPECT_EQ(heard, 0);
}

TEST_F(SDKManagerTest, StartUpWithoutAFactoryStartsAnalyticsAndLeavesTheAdapterNull) {
    SDKManagerTestAccess::Initialize();
    EXPECT_EQ(SDKManagerTestAccess::AdsAdapter(), nullptr);
    EXPECT_TRUE(log_.Contains(engine::LogType::Log, "SDKDebug: SDKManager Initialize 0"));
    EXPECT_TRUE(log_.Contains(engine::LogType::Log, "SDKDebug: GameAnalyticsUtils:Initialize"));
    // A null adapter after start-up has to be tolerated just as it is before start-up.
    int rewards = 0;
    CallEveryAdOperation(rewards);
    EXPECT_EQ(rewards, 0);
}

TEST_F(SDKManagerTest, StartUpMakesAndInitialisesTheAdapterAndEveryAdCallReachesItUnchanged) {
    StartWithFakeAdapter();
    EXPECT_EQ(made_, 1);
    EXPECT_EQ(calls_, std::vector<std::string>{"Initialize"});
    // Drops the start-up entry so that the comparison below holds the ad calls alone.
    calls_.clear();

    int rewards = 0;
    CallEveryAdOperation(rewards);
    // Covers what the shared helper leaves out: no placement, no reward callback, and a failure
    // callback that adds 10 so its effect can be told from a reward's 1.
    SDKManager::ShowRewardedAd(std::nullopt, nullptr, [&rewards] { rewards += 10; });
    EXPECT_EQ(calls_,
              (std::vector<std::string>{"ShowAppOpenAd", "ShowBannerView true", "ShowBannerView false",
                                        "ShowInterstitialAd null", "ShowInterstitialAd Next",
                                        "PlayInterstitialAd", "StopInterstitialAd",
                                        "ShowRewardedAd GetMoney rewarded", "ShowRewardedAd null failed"}));
    // 1 from the reward callback of the "GetMoney" call plus 10 from the failure callback of the
    // second call, so each ran once.
    EXPECT_EQ(rewards, 11);
}

TEST_F(SDKManagerTest, TheAdStatePropertiesAreTheAdaptersOwnValues) {
    StartWithFakeAdapter();
    FakeAdsAdapter& fake = Fake();
    // Addresses are compared, not values: the facade must hand out the adapter's own property,
    // since a copy would miss what the adapter sets later.
    EXPECT_EQ(&SDKManager::OnAppLoaded(), &fake.appLoaded);
    EXPECT_EQ(&SDKManager::OnLoadAppOpenAd(), &fake.appOpen);
    EXPECT_EQ(&SDKManager::OnLoadBannerView(), &fake.banner);
    EXPECT_EQ(&SDKManager::OnLoadInterstitialAd(), &fake.interstitial);
    EXPECT_EQ(&SDKManager::OnLoadRewardedAd(), &fake.rewarded);

    std::vector<float> heights;
    SDKManager::OnLoadBannerView().Register([&heights](float height) { heights.push_back(height); });
    // Set on the adapter's side and heard by a listener registered through the facade. Plain
    // Register gives no initial call, so the list is {0.1f} with no leading 0.
    fake.banner.Value(0.1f);
    EXPECT_EQ(heights, std::vector<float>{0.1f});
}

TEST_F(SDKManagerTest, TheStartUpHooksMakeTheDispatcherAndTheAdapterOncePerProcess) {
    SDKManager::SetAdsAdapterFactory([this] {
        ++made_;
        return std::make_unique<FakeAdsAdapter>(calls_);
    });
    engine::RunLoadTimeHooks(engine::LoadTimePhase::BeforeSceneLoad);
    // The second run must find the work done: made_ stays 1 and calls_ keeps a single
    // "Initialize".
    engine::RunLoadTimeHooks(engine::LoadTimePhase::BeforeSceneLoad);
    EXPECT_EQ(made_, 1);
    EXPECT_TRUE(SDK::Core::SDKThreadDispatcher::Instance());
    ASSERT_NE(SDKManagerTestAccess::AdsAdapter(), nullptr);
    SDKManager::ShowBannerView(true);
    EXPECT_EQ(calls_, (std::vector<std::string>{"Initialize", "ShowBannerView true"}));
}

TEST_F(SDKManagerTest, AnalyticsCallsGoThroughWithOrWithoutAnAdapter) {
    namespace ga = engine::analytics;
    // No start-up has run in this test, so these calls reach analytics with a null adapter.
    SDKManager::NewProgressionEvent(3, GAProgressionStatus::Start);
    SDKManager::NewProgressionEvent(3, "b", GAProgressionStatus::Complete);
    SDKManager::NewDesignEvent("Shop:Open");
    const ga::AnalyticsJournal journal = ga::GameAnalyticsControl::Journal();
    ASSERT_EQ(journal.size(), 3u);
    // The facade takes its own status enum and the journal holds the engine's, so this checks the
    // mapping between them. std::get throws if the entry is another kind of call, which checks the
    // kind as well.
    EXPECT_EQ(std::get<ga::ProgressionCall>(journal[0]).status, ga::GAProgressionStatus::Start);
    EXPECT_EQ(std::get<ga::ProgressionCall>(journal[1]).status, ga::GAProgressionStatus::Complete);
    EXPECT_EQ(std::get<ga::DesignCall>(journal[2]).eventId, "Shop:Open");
}

TEST_F(SDKManagerTest, TheVantoRewardIsABindableValueStartingAtZero) {
    std::vector<int> granted;
    auto handle =
        SDKManager::OnVantoRewarded().Register([&granted](int reward) { granted.push_back(reward); });
    SDKManager::OnVantoRewarded().Value(30);
    // Setting an equal value does not notify, so two writes of 30 leave one entry in granted.
    SDKManager::OnVantoRewarded().Value(30);
    handle.UnRegister();
    // Going from 30 to 0 is a change a live listener would hear; granted staying {30} shows that
    // the handle detached it.
    SDKManager::OnVantoRewarded().Value(0);
    EXPECT_EQ(granted, std::vector<int>{30});
}

}  // namespace
