// The level's outcome latch: one claim per level, a revive that opens only its own fail, and a
// fresh open level for every load of a play scene.
#include "game/level_outcome.h"

#include <gtest/gtest.h>

#include "tests/support/engine_harness.h"

namespace game_test {
namespace {

using game::LevelEnd;
using game::LevelOutcome;

// The harness is a member, so each test runs on an engine of its own; the scenes LoadPlayScene
// returns belong to that engine.
class LevelOutcomeTest : public ::testing::Test {
  protected:
    engine::Scene& LoadPlayScene() { return harness.LoadFixture("sdk/plain_scene.json"); }
    testing_support::EngineHarness harness;
};

TEST_F(LevelOutcomeTest, TheFirstClaimEndsTheLevelAndLaterOnesAreRefused) {
    // Both ways of ending are tried. The second round starts on a newly loaded scene, so the
    // "complete" of the first round does not block its claim.
    for (const LevelEnd first : {LevelEnd::complete, LevelEnd::fail}) {
        engine::Scene& scene = LoadPlayScene();
        EXPECT_TRUE(LevelOutcome::IsOpen(scene));
        const auto ending = LevelOutcome::Claim(scene, first);
        ASSERT_TRUE(ending);
        EXPECT_EQ(LevelOutcome::state(scene), first);
        EXPECT_TRUE(LevelOutcome::Holds(scene, *ending));
        EXPECT_FALSE(LevelOutcome::Claim(scene, LevelEnd::complete));
        EXPECT_FALSE(LevelOutcome::Claim(scene, LevelEnd::fail));
        // Claiming "open" is no way round the latch: an ended level refuses it too, and its state
        // stays as the first claim left it.
        EXPECT_FALSE(LevelOutcome::Claim(scene, LevelEnd::open));
        EXPECT_EQ(LevelOutcome::state(scene), first);
    }
}

TEST_F(LevelOutcomeTest, AReviveOpensOnlyTheFailItWasOfferedFor) {
    engine::Scene& scene = LoadPlayScene();
    const auto crash = LevelOutcome::Claim(scene, LevelEnd::fail);
    ASSERT_TRUE(crash);
    EXPECT_TRUE(LevelOutcome::Reopen(scene, *crash));
    EXPECT_TRUE(LevelOutcome::IsOpen(scene));
    EXPECT_FALSE(LevelOutcome::Holds(scene, *crash)) << "a routine of the revived fail sees it is over";
    EXPECT_FALSE(LevelOutcome::Reopen(scene, *crash)) << "one revive per fail";

    // The state reads "fail" both times, so only the value returned by the claim tells the second
    // fail from the first.
    const auto second = LevelOutcome::Claim(scene, LevelEnd::fail);
    ASSERT_TRUE(second);
    EXPECT_FALSE(*second == *crash);
    EXPECT_FALSE(LevelOutcome::Reopen(scene, *crash)) << "an old revive does not open a new fail";
    EXPECT_FALSE(LevelOutcome::Holds(scene, *crash));
    // This also leaves the level open again, which the winning claim below needs.
    EXPECT_TRUE(LevelOutcome::Reopen(scene, *second));

    const auto win = LevelOutcome::Claim(scene, LevelEnd::complete);
    ASSERT_TRUE(win);
    EXPECT_FALSE(LevelOutcome::Reopen(scene, *win)) << "a won level stays won";
    EXPECT_EQ(LevelOutcome::state(scene), LevelEnd::complete);
}

TEST_F(LevelOutcomeTest, EachLoadOfAPlaySceneStartsOpen) {
    engine::Scene& first = LoadPlayScene();
    const auto ending = LevelOutcome::Claim(first, LevelEnd::fail);
    // The same fixture is loaded again, so a latch that went by the scene's name alone would still
    // hold the old fail here.
    engine::Scene& reloaded = LoadPlayScene();
    EXPECT_TRUE(LevelOutcome::IsOpen(reloaded));
    EXPECT_FALSE(LevelOutcome::Holds(reloaded, *ending));
}

}  // namespace
}  // namespace game_test
