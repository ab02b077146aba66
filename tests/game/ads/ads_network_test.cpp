// The game from "Main" with the overseas ad network against the phone's ad SDK stand-in, booted as
// busgame boots: the SDK start-up makes the adapter and starts the SDK, the launch shows the
// app-open ad, the banner goes into the activity, and the bus colour's rewarded ad is shown on the
// UI thread and its reward picks the colour on the main thread. The stand-in's journal is checked.
//
// One test per process: the start-up runs once per process and its adapter lives to the end.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/rotate_bus.h"
#include "platform/prefs/player_prefs.h"
#include "tests/game/main_scene.h"
#include "tests/platform/java/standins/standins_fixture.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::AndroidJavaClass;

class MainWithTheAdNetwork : public standins_test::StandInsTest {
  protected:
    void SetUp() override {
        StandInsTest::SetUp();
        harness_.emplace();
    }
    void TearDown() override {
        EXPECT_TRUE(Settle());
        harness_.reset();
        StandInsTest::TearDown();
    }

    // Lets the Java side answer and the main thread take the answers, a few times over.
    void Pump(int rounds = 4) {
        for (int round = 0; round < rounds; ++round) {
            ASSERT_TRUE(Settle());
            harness_->RunFrames(1);
        }
    }
    int Count(const std::string& prefix) const {
        return standIns.CallStatic<std::int32_t>("journalCount", prefix);
    }
    int IndexOf(const std::string& prefix) const {
        return standIns.CallStatic<std::int32_t>("journalIndexOf", prefix);
    }
    std::string ThreadOf(const std::string& prefix) const {
        const int index = IndexOf(prefix);
        return index < 0 ? "" : standIns.CallStatic<std::string>("journalThread", index);
    }
    bool Logged(const std::string& line) const { return harness_->log().Contains("SDKDebug: " + line); }

    std::optional<testing_support::EngineHarness> harness_;
};

TEST_F(MainWithTheAdNetwork, StartUpLaunchBannerAndTheBusColourReward) {
    // Start-up, before any scene: the SDK is asked to start, and answers on its own thread.
    EXPECT_EQ(Count("AdLoaderManager.init("), 1);
    Pump();
    EXPECT_TRUE(Logged("AdsAdapter Initialize True"));

    // The launch flow's app-open ad, shown on the UI thread; its close hands over to the handler.
    EXPECT_EQ(ThreadOf("AppOpenAd.show("), standins_test::kUiThread);
    ASSERT_TRUE(overseas.CallStatic<bool>("fireAdEvent", "appopen", "close"));
    Pump();
    EXPECT_TRUE(Logged("<color=green>LoadAppOpenAd</color>"));

    // The banner, in the activity at the bottom.
    EXPECT_EQ(android.CallStatic<std::int32_t>("contentChildCount"), 1);
    EXPECT_GE(IndexOf("FrameLayout.addView(child=TemplateAdView("), 0);

    // The bus colour: Select shows the rewarded ad "GetSkin"; the reward stores the colour.
    game_test::OpenColourPanel(*harness_);
    Pump();
    ASSERT_TRUE(harness_->Click(std::string(game_test::kColourPanel) + "/Select"));
    Pump();
    EXPECT_EQ(ThreadOf("RewardedAd.show("), standins_test::kUiThread);
    EXPECT_FALSE(harness_->Find(game_test::kLevelSelect).activeSelf());
    ASSERT_TRUE(overseas.CallStatic<bool>("fireAdEvent", "rewarded", "expose"));
    ASSERT_TRUE(overseas.CallStatic<bool>("fireReward"));
    Pump();
    EXPECT_NE(engine::PlayerPrefs::GetInt(game::RotateBus::kColorKey, 0), 0);
    EXPECT_TRUE(harness_->Find(game_test::kLevelSelect).activeSelf());
    const std::string journal = standIns.CallStatic<std::string>("journalText");
    EXPECT_NE(
        journal.find(R"(revenue=0, currency="USD", format="Rewarded", placement="GetSkin", adSdk="None"))"),
        std::string::npos);
    EXPECT_EQ(ThreadOf("TrackUtils.trackAdExposeRevenue("), standins_test::CurrentJavaThread());
    EXPECT_TRUE(Logged("NewAdEvent Show RewardedVideo None None GetSkin"));
    // The rewarded ad's close reloads it.
    ASSERT_TRUE(overseas.CallStatic<bool>("fireAdEvent", "rewarded", "close"));
    Pump();
    EXPECT_EQ(Count("RewardedAdLoader.loadAd("), 2);
}

}  // namespace
