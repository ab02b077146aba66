// The game's ad scripts in their prefab: the banner test buttons reach the facade, and a scene that
// carries AdInitialization starts with time running.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "tests/sdk/runtime/fake_ads_adapter.h"
#include "tests/sdk/runtime/sdk_manager_access.h"
#include "tests/support/engine_harness.h"

namespace {

using SDK::Runtime::SDKManager;
using SDK::Runtime::SDKManagerTestAccess;

class GameAdScriptsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDKManager::SetAdsAdapterFactory(
            [this] { return std::make_unique<sdk_test::FakeAdsAdapter>(calls_); });
        SDKManagerTestAccess::Initialize();
        calls_.clear();
    }
    void TearDown() override { SDKManagerTestAccess::Forget(); }

    testing_support::EngineHarness harness_;
    std::vector<std::string> calls_;
};

TEST_F(GameAdScriptsTest, TheBannerButtonsHideAndShowTheBannerThroughTheFacade) {
    harness_.LoadFixture("game/ads_manager.json");
    harness_.RunFrames(1);
    EXPECT_TRUE(harness_.Click("AdsManager/BannerTest/HideBanner"));
    EXPECT_TRUE(harness_.Click("AdsManager/BannerTest/ShowBanner"));
    EXPECT_EQ(calls_, (std::vector<std::string>{"ShowBannerView false", "ShowBannerView true"}));
}

TEST_F(GameAdScriptsTest, ASceneWithAdInitializationStartsWithTimeRunning) {
    engine::Time::SetTimeScale(0.0f);  // as a level-end screen leaves it
    harness_.LoadFixture("game/ads_manager.json");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(calls_.empty());
}

}  // namespace
