/*
 * Checks that a level counts as unlocked only when its key holds the exact text "unlocked", and
 * that the current level number outlives scene loads but is back at 0 for the next engine.
 */
#include <gtest/gtest.h>

#include "game/level_unlocks.h"
#include "game/levels.h"
#include "platform/prefs/player_prefs.h"
#include "tests/support/engine_harness.h"

namespace game {
namespace {

TEST(LevelUnlocks, OnlyTheExactWordUnlocks) {
    testing_support::EngineHarness harness;
    engine::PlayerPrefs::SetString("level3", "Unlocked");
    // A number under the key does not unlock either, and level 5 below has no key at all.
    engine::PlayerPrefs::SetInt("level4", 1);
    LevelUnlocks::Unlock(2);
    EXPECT_EQ(engine::PlayerPrefs::GetString("level2"), "unlocked");
    EXPECT_TRUE(LevelUnlocks::IsUnlocked(2));
    EXPECT_FALSE(LevelUnlocks::IsUnlocked(3));
    EXPECT_FALSE(LevelUnlocks::IsUnlocked(4));
    EXPECT_FALSE(LevelUnlocks::IsUnlocked(5));
    EXPECT_EQ(LevelUnlocks::Key(20), "level20");
}

TEST(Levels, TheCurrentLevelLivesAcrossScenesAndIsFreshForEachBoot) {
    {
        testing_support::EngineHarness harness;
        EXPECT_EQ(Levels::levelnum(), 0);
        Levels::levelnum() = 7;
        harness.LoadScene("Main");
        harness.LoadScene("gameplay");
        EXPECT_EQ(Levels::levelnum(), 7);
    }
    // The first harness is gone by now, and the 7 with it.
    testing_support::EngineHarness next;
    EXPECT_EQ(Levels::levelnum(), 0);
}

}  // namespace
}  // namespace game
