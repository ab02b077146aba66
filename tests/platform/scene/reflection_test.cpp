// Components made by the scene factory (RegisterComponent) are added as code adds them: a script
// loaded from scene data gets the per-frame messages its type overrides.
#include "platform/scene/reflection.h"

#include <gtest/gtest.h>

#include "platform/core/mono_behaviour.h"
#include "tests/support/engine_harness.h"

namespace scene_test {
namespace {

struct Ticks : engine::MonoBehaviour {
    int updates = 0;
    int lateUpdates = 0;
};

// A final type with a private override below a base that overrides nothing, calling the base's
// Update; and a protected LateUpdate in a final type.
class Ticker final : public Ticks {
    void Update() override {
        Ticks::Update();
        ++updates;
    }

  protected:
    void LateUpdate() override { ++lateUpdates; }
};

const auto ticker = engine::RegisterComponent<Ticker>("ReflectionTestTicker");

TEST(ComponentFactory, AScriptFromSceneDataGetsThePerFrameMessagesItsTypeOverrides) {
    testing_support::EngineHarness harness;
    harness.UseAssets(testing_support::EngineHarness::FixtureDir() / "scene");
    harness.LoadFixture("scene/scenes/ticker.json");
    harness.RunFrames(5);
    const Ticker& loaded = harness.Get<Ticker>("Ticker");
    EXPECT_EQ(loaded.updates, 5);
    EXPECT_EQ(loaded.lateUpdates, 5);
}

}  // namespace
}  // namespace scene_test
