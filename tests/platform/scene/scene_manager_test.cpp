// SceneManager: the build list, scene changes at the end of the frame with persistent objects
// surviving and the others torn down, the events around a change, asynchronous loads, and bad or
// unknown scenes leaving the running scene alone.
#include <gtest/gtest.h>

#include "platform/core/frame_hooks.h"
#include "platform/core/scene_registry.h"
#include "platform/scene/scene_manager.h"
#include "tests/platform/scene/test_components.h"
#include "tests/support/engine_harness.h"

namespace scene_test {
namespace {

using engine::SceneManager;
using testing_support::EngineHarness;

// Each test starts in the scene "first", loaded at once and not at the end of a frame. The notes
// from its waking are cleared, so the journal holds what the test itself sets off.
class SceneManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.UseAssets(EngineHarness::FixtureDir() / "scene");
        SceneManager::LoadSceneNow("first");
        Journal().clear();
    }

    EngineHarness harness;
};

TEST_F(SceneManagerTest, LoadSceneSwitchesAtTheEndOfTheFrameKeepingPersistentObjects) {
    // The hook marks the end of the GUI phase in the journal, so the order shows that the switch
    // comes after it in the same frame.
    const engine::FrameHookId hook = engine::FrameHooks::Add(engine::FramePhase::AfterGUI, "test",
                                                             [] { Journal().push_back("end of GUI"); });
    SceneManager::sceneUnloaded().Add(
        [](const engine::SceneInfo& info) { Journal().push_back("unloaded " + info.name); });
    SceneManager::sceneLoaded().Add([](const engine::SceneInfo& info) {
        Journal().push_back("loaded " + info.name + " " + std::to_string(info.buildIndex));
    });

    // The call only requests the change. In the frame that follows, the old objects are all
    // disabled before the first is destroyed, then the unload event fires, then the new scene
    // wakes and its load event comes last.
    SceneManager::LoadScene("second");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "first") << "nothing changes before the frame ends";
    harness.RunFrames(1);
    engine::FrameHooks::Remove(hook);

    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"end of GUI", "Local OnDisable", "Child OnDisable", "Local OnDestroy",
                                        "Child OnDestroy", "unloaded first", "Arrival Awake",
                                        "Arrival sees /Keeper", "Arrival OnEnable", "loaded second 1"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "second");
    // Keeper outlives its scene under DontDestroyOnLoad, and Arrival already sees it from Awake.
    EXPECT_EQ(harness.Find("Keeper").scene().name(), "DontDestroyOnLoad");
    EXPECT_THROW(harness.Find("Local"), testing_support::HarnessError);
}

TEST_F(SceneManagerTest, AsyncLoadClimbsToNinetyPercentAndWaitsForActivation) {
    const auto operation = SceneManager::LoadSceneAsync(1);
    int completions = 0;
    // A call before the operation is done would add 100, so a final count of 1 proves one call,
    // made at the right time.
    operation->completed.Add([&](engine::AsyncOperation& done) { completions += done.isDone() ? 1 : 100; });
    operation->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
    // Progress grows by 0.3 a frame and then stays at 0.9 for as long as activation is held back;
    // the fourth frame changes nothing.
    for (const float expected : {0.3f, 0.6f, 0.9f, 0.9f}) {
        harness.RunFrames(1);
        EXPECT_FLOAT_EQ(operation->progress(), expected);
        EXPECT_FALSE(operation->isDone());
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "first");
    }
    operation->SetAllowSceneActivation(true);
    harness.RunFrames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->failed());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "second");
}

// The name is accepted, and the fault appears only when the file is read. The load must fail
// before the running scene is touched, which the empty journal shows: Local was neither disabled
// nor destroyed.
TEST_F(SceneManagerTest, ABadSceneFileLeavesTheRunningSceneAlone) {
    SceneManager::LoadScene("broken");
    const auto operation = SceneManager::LoadSceneAsync("broken");
    harness.RunFrames(3);
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Error, "broken.json:3:"));
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->failed());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "first");
    EXPECT_TRUE(harness.Find("Local").activeInHierarchy());
    EXPECT_EQ(Journal(), std::vector<std::string>{});
    EXPECT_EQ(engine::SceneRegistry::LoadedScenes().size(), 1u);
}

// A name or index outside the build list is refused in the call itself, so the log is checked
// before a frame runs. LoadScene logs, LoadSceneAsync returns an operation that is already done
// and failed, and LoadSceneNow throws.
TEST_F(SceneManagerTest, AnUnknownSceneIsRefusedAtOnce) {
    SceneManager::LoadScene("nowhere");
    SceneManager::LoadScene(7);
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Error, "Scene 'nowhere' couldn't be loaded"));
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Error, "build index 7"));
    const auto operation = SceneManager::LoadSceneAsync("nowhere");
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->failed());
    EXPECT_THROW(SceneManager::LoadSceneNow("nowhere"), engine::SceneError);
    harness.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "first");
}

}  // namespace
}  // namespace scene_test
