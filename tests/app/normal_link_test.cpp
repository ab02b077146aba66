// This binary links `game` the usual way, with no options of its own: the registration rule
// (busgame_library) still gives it every component, loader and hook the first scene needs, the
// engine's and the SDK's through the game's own links included.
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "tests/support/engine_harness.h"

namespace {

TEST(NormalLink, TheMainSceneLoadsAndRuns) {
    testing_support::EngineHarness harness;
    const engine::Scene& scene = harness.LoadScene("Main");
    EXPECT_EQ(scene.name(), "Main");
    EXPECT_GT(scene.rootCount(), 0);
    harness.RunFrames(2);
    EXPECT_EQ(harness.log().Count(engine::LogType::Error), 0u);
    EXPECT_EQ(harness.log().Count(engine::LogType::Exception), 0u);
}

}  // namespace
