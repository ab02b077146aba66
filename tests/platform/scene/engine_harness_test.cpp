// The test harness itself: a scene-bound button clicked by path reaches its method with the
// constant argument, scripted input reaches scripts and the UI as in the game, time runs at 60
// frames per virtual second, and each harness starts clean.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/ui_testing.h"
#include "tests/platform/scene/test_components.h"
#include "tests/support/engine_harness.h"

namespace scene_test {
namespace {

using testing_support::EngineHarness;

TEST(EngineHarness, ClickingASceneButtonCallsItsBoundMethod) {
    EngineHarness harness;
    harness.UseAssets(EngineHarness::FixtureDir() / "scene");
    harness.LoadFixture("scene/scenes/menu.json");
    harness.RunFrames(1);
    Journal().clear();
    EXPECT_TRUE(harness.Click("Canvas/Level3"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Levels Take 3"}));
    EXPECT_THROW(harness.Click("Canvas/Level4"), testing_support::HarnessError);
}

// The harness boots as busgame does, so the frames poll the input and turn it into UI presses
// without the test wiring anything.
TEST(EngineHarness, ScriptedInputReachesInputAndTheUiWithoutWiring) {
    EngineHarness harness;
    harness.UseAssets(EngineHarness::FixtureDir() / "scene");
    harness.LoadFixture("scene/scenes/menu.json");
    auto source = std::make_shared<engine::ScriptedInputSource>();
    engine::InputSystem::SetSource(source);
    harness.RunFrames(1);
    Journal().clear();

    source->SetKey(engine::KeyCode::Space, true);
    source->SetMousePosition(engine::ui_testing::CentreOf(harness.Find("Canvas/Level3")));
    source->SetMouseButton(0, true);
    harness.RunFrames(1);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Space));
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    source->SetMouseButton(0, false);
    harness.RunFrames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Levels Take 3"})) << "the press and release clicked";
}

TEST(EngineHarness, RunsSixtyFramesPerVirtualSecond) {
    EngineHarness harness;
    harness.RunSeconds(1.0);
    EXPECT_EQ(engine::Time::frameCount(), 60);
    EXPECT_NEAR(engine::Time::time(), 1.0f, 1e-4f);
    harness.RunFrames(30);
    EXPECT_NEAR(engine::Time::unscaledTime(), 1.5f, 1e-4f);
}

TEST(EngineHarness, EachHarnessStartsClean) {
    {
        EngineHarness harness;
        engine::GameObject::Create("Leftover").AddComponent<Recorder>();
        engine::PlayerPrefs::SetString("key", "value");
        harness.RunFrames(5);
        Journal().clear();
    }
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Leftover OnDisable", "Leftover OnDestroy"}))
        << "the end of a harness tears its scenes down as usual";
    EngineHarness harness;
    EXPECT_THROW(harness.Find("Leftover"), testing_support::HarnessError);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("key"));
    EXPECT_EQ(engine::Time::frameCount(), 0);
}

}  // namespace
}  // namespace scene_test
