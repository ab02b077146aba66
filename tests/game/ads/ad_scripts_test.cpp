// The game's ad scripts in their prefab: the banner test buttons reach the facade, and a scene that
// carries AdInitialization starts with time running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/time.h"
#include "tests/support/engine_harness.h"
#include "tests/support/facade_journal.h"

namespace {

class GameAdScriptsTest : public ::testing::Test {
  protected:
    testing_support::EngineHarness harness_;
    testing_support::FacadeJournal facade_;
};

TEST_F(GameAdScriptsTest, TheBannerButtonsHideAndShowTheBannerThroughTheFacade) {
    harness_.LoadFixture("game/ads_manager.json");
    harness_.RunFrames(1);
    EXPECT_TRUE(harness_.Click("AdsManager/BannerTest/Buttons/HideBanner"));
    EXPECT_TRUE(harness_.Click("AdsManager/BannerTest/Buttons/ShowBanner"));
    EXPECT_EQ(facade_.calls(), (std::vector<std::string>{"ShowBannerView False", "ShowBannerView True"}));
}

TEST_F(GameAdScriptsTest, ASceneWithAdInitializationStartsWithTimeRunning) {
    engine::Time::SetTimeScale(0.0f);  // as a level-end screen leaves it
    harness_.LoadFixture("game/ads_manager.json");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(facade_.calls().empty());
}

}  // namespace
