// One level end to end, as a player meets it: from the scene "Main" by clicks through the UI's
// pointer router to level 1, driven on the fixture level into its end point, the next level
// unlocked and still unlocked when the game is started again on the same store.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/level_unlocks.h"
#include "game/levels.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "tests/game/main_scene.h"
#include "tests/support/engine_harness.h"
#include "tests/support/facade_journal.h"

namespace game_test {
namespace {

using testing_support::EngineHarness;
using Calls = std::vector<std::string>;

class LevelOneEndToEnd : public ::testing::Test {
  protected:
    LevelOneEndToEnd()
        : folder_(std::filesystem::temp_directory_path() /
                  ("busgame-e2e-" +
                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))) {
        std::filesystem::create_directories(folder_);
    }
    ~LevelOneEndToEnd() override { std::filesystem::remove_all(folder_); }

    // A boot of the game on the fixture level over the shipped assets, with the store in the file.
    void Boot(EngineHarness& harness) const {
        harness.OverlayAssets(EngineHarness::FixtureDir() / "game" / "play");
        ASSERT_TRUE(engine::PlayerPrefs::Open(folder_ / "prefs.sqlite"));
    }
    static bool LevelButtonOpen(EngineHarness& harness, int level) {
        return harness.Get<engine::Button>(LevelButtonPath(level)).interactable();
    }

    std::filesystem::path folder_;
};

TEST_F(LevelOneEndToEnd, ChooseLevelOneDriveItToTheEndPointAndFindLevelTwoUnlockedAfterARestart) {
    {
        EngineHarness harness;
        Boot(harness);
        testing_support::FacadeJournal facade;
        auto input = std::make_shared<engine::ScriptedInputSource>();
        engine::InputSystem::SetSource(input);

        OpenLevelSelect(harness);
        EXPECT_TRUE(LevelButtonOpen(harness, 1));
        EXPECT_FALSE(LevelButtonOpen(harness, 2));
        ASSERT_TRUE(harness.Click(LevelButtonPath(1)));
        harness.RunSeconds(2.1);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "gameplay");
        ASSERT_EQ(game::Levels::levelnum(), 1);

        // Drive: the controls come after 3 s; straight ahead lies the end point.
        harness.RunSeconds(3);
        input->SetKey(engine::KeyCode::UpArrow, true);
        const engine::Ref<engine::GameObject> endPoint = harness.Find("Level/Zones/Park");
        double driven = 0;
        while (endPoint && driven < 30) {
            harness.RunFrames(1);
            driven += EngineHarness::kFrameSeconds;
        }
        input->SetKey(engine::KeyCode::UpArrow, false);
        ASSERT_FALSE(endPoint) << "the bus did not reach the end point in 30 s";
        EXPECT_GT(driven, 3.0) << "it had some way to go";

        harness.RunSeconds(12);
        EXPECT_TRUE(harness.Find("Level/Canvas/LevelComplete").activeSelf());
        EXPECT_TRUE(game::LevelUnlocks::IsUnlocked(2));
        EXPECT_EQ(facade.calls(),
                  (Calls{"NewProgressionEvent 1 Start", "TrackGameLevel 1 Start", "ShowBannerView True",
                         "NewProgressionEvent 1 Complete", "TrackGameLevel 1 Successful"}));

        ASSERT_TRUE(harness.Click("Level/Canvas/LevelComplete/Home"));
        harness.RunFrames(1);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
        OpenLevelSelect(harness);
        EXPECT_TRUE(LevelButtonOpen(harness, 2)) << "the grid shows level 2 open";
        EXPECT_FALSE(LevelButtonOpen(harness, 3));
    }
    // The engine shut down, the store closed; a new run on the same store.
    EngineHarness harness;
    Boot(harness);
    EXPECT_TRUE(game::LevelUnlocks::IsUnlocked(2));
    OpenLevelSelect(harness);
    EXPECT_TRUE(LevelButtonOpen(harness, 2));
}

}  // namespace
}  // namespace game_test
