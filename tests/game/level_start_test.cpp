// Level starts from the menus of the scene "Main": the current level, the reports to the SDK
// facade in their order, the loading cover and the play scene loaded, for the grid's buttons and
// the city tour panel; and a level button pressed again while its level loads.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/level_unlocks.h"
#include "game/levels.h"
#include "game/levelscity.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "tests/game/main_scene.h"
#include "tests/support/engine_harness.h"
#include "tests/support/facade_journal.h"

namespace game {
namespace {

using engine::SceneManager;
using testing_support::EngineHarness;
using testing_support::FacadeJournal;
using Calls = std::vector<std::string>;

// The two reports one start must make, in this order. For level 3 they are "NewProgressionEvent 3
// Start" and then "TrackGameLevel 3 Start". Comparing the whole list also catches an extra or
// repeated report.
Calls StartedReports(int level) {
    const std::string n = std::to_string(level);
    return {"NewProgressionEvent " + n + " Start", "TrackGameLevel " + n + " Start"};
}

// Writes to the store of the running engine, so the harness must exist before this is called.
void UnlockAll() {
    for (int n = 1; n <= 20; ++n) LevelUnlocks::Unlock(n);
}

// A level and the play scene its button must load.
struct GridStart {
    int level;
    const char* scene;
    friend void PrintTo(const GridStart& c, std::ostream* os) { *os << "level " << c.level; }
};

class GridLevelStart : public ::testing::TestWithParam<GridStart> {};

// LevelSelection(2) and LevelSelection2(15), clicked as a player does.
TEST_P(GridLevelStart, SetsTheLevelReportsItShowsTheCoverAndLoadsThePlaySceneTwoSecondsLater) {
    const GridStart& c = GetParam();
    EngineHarness harness;
    FacadeJournal journal;
    // The city entry opens only with level 10 unlocked, and the run for level 15 has to get to the
    // city grid. The level's own key, set next, makes its button take the click.
    LevelUnlocks::Unlock(10);
    LevelUnlocks::Unlock(c.level);
    if (c.level > 10) {
        game_test::OpenCityGrid(harness);
    } else {
        game_test::OpenLevelSelect(harness);
    }
    // Forgets whatever was reported while the menus opened, so the list below holds the click's
    // reports alone.
    journal.clear();

    ASSERT_TRUE(harness.Click(game_test::LevelButtonPath(c.level)));
    EXPECT_EQ(Levels::levelnum(), c.level);
    EXPECT_EQ(journal.calls(), StartedReports(c.level));
    EXPECT_TRUE(harness.Find(game_test::kLevelCover).activeSelf());

    // 1.9 s and then 0.2 s more put the 2 s wait between two checks: still "Main" at 1.9 s, the
    // play scene at 2.1 s.
    harness.RunSeconds(1.9);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    harness.RunSeconds(0.2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), c.scene);
    EXPECT_EQ(Levels::levelnum(), c.level);
    // Still the same two reports: loading the play scene has added none.
    EXPECT_EQ(journal.calls(), StartedReports(c.level));
}

INSTANTIATE_TEST_SUITE_P(Levels, GridLevelStart,
                         ::testing::Values(GridStart{2, "gameplay"}, GridStart{15, "gameplay1"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Every grid button starts its own level in its own play scene: the scene data's wiring.
TEST(GridLevelStart, EachOfTheTwentyButtonsStartsItsLevel) {
    EngineHarness harness;
    FacadeJournal journal;
    UnlockAll();
    for (int level = 1; level <= 20; ++level) {
        // Each round ends in a play scene, so the next has to load "Main" again. The unlock keys
        // are in the store and outlast these loads.
        harness.LoadScene("Main");
        harness.Find(game_test::kLevelSelect).SetActive(true);
        // The grids are switched directly instead of by clicks through the menus. Only the grid
        // that holds this level is on, so the other cannot take the click.
        harness.Find(game_test::kCountryGrid).SetActive(level <= 10);
        harness.Find(game_test::kCityGrid).SetActive(level > 10);
        harness.RunSeconds(game_test::kOpeningSeconds);
        journal.clear();
        ASSERT_TRUE(harness.Click(game_test::LevelButtonPath(level))) << level;
        harness.RunSeconds(2.1);
        EXPECT_EQ(Levels::levelnum(), level);
        EXPECT_EQ(journal.calls(), StartedReports(level));
        EXPECT_EQ(SceneManager::GetActiveScene().name(), level <= 10 ? "gameplay" : "gameplay1") << level;
    }
}

TEST(CityTour, Level3StoresItsNumberReportsItAndLoadsGameplayWithTheCurrentLevelUnchanged) {
    EngineHarness harness;
    FacadeJournal journal;
    LevelUnlocks::Unlock(10);
    game_test::OpenCityGrid(harness);
    ASSERT_TRUE(harness.Click(std::string(game_test::kCityGrid) + "/Tour"));
    ASSERT_TRUE(harness.Find(game_test::kCityTourPanel).activeSelf());
    // 7 is neither the tour's 3 nor the 0 of a fresh engine, so an unwanted write to the current
    // level would show at the end.
    Levels::levelnum() = 7;
    // A slowed clock, so that the 1.0 checked after the click can only come from the start of the
    // level.
    engine::Time::SetTimeScale(0.3f);
    journal.clear();

    ASSERT_TRUE(harness.Click(std::string(game_test::kCityTourPanel) + "/Level3"));
    // The tour keeps its number in a place of its own, both in memory and in the store, apart from
    // Levels::levelnum().
    EXPECT_EQ(Levelscity::levelnum(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Levelscity::kLevelCityKey), 3);
    EXPECT_EQ(journal.calls(), StartedReports(3));
    EXPECT_TRUE(harness.Find(std::string(game_test::kCityTour) + "/Load").activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    harness.RunSeconds(1.0);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "gameplay");
    EXPECT_EQ(Levels::levelnum(), 7);
}

// A second press while the level loads (the same button, or another level's) starts nothing:
// one report, one load. Pressed past the cover, as a button whose cover is missing or late would be.
struct SecondPress {
    // level and scene are those of the first press; the second must leave no trace.
    const char* name;
    std::string first;
    std::string second;
    int level;
    const char* scene;
    friend void PrintTo(const SecondPress& c, std::ostream* os) { *os << c.name; }
};

class LevelButtonPressedAgain : public ::testing::TestWithParam<SecondPress> {};

TEST_P(LevelButtonPressedAgain, StartsNoSecondLoadAndNoSecondReport) {
    const SecondPress& c = GetParam();
    EngineHarness harness;
    FacadeJournal journal;
    UnlockAll();
    harness.LoadScene("Main");
    // Country grid, city grid and tour panel are all opened together, which lets a case press a
    // button of one and then a button of another.
    for (const char* panel :
         {game_test::kLevelSelect, game_test::kLevelContent, game_test::kCityGrid, game_test::kCityTourPanel})
        harness.Find(panel).SetActive(true);
    harness.RunFrames(1);
    int loads = 0;
    // Added only after "Main" has loaded, so that load is not counted and the expected total is 1,
    // the play scene.
    SceneManager::sceneLoaded().Add([&loads](const engine::SceneInfo&) { ++loads; });
    journal.clear();

    ASSERT_TRUE(harness.Get<engine::Button>(c.first).Press());
    harness.RunFrames(1);
    // The result is not checked: the press may be taken or refused, as long as no report and no
    // load follow from it.
    harness.Get<engine::Button>(c.second).Press();
    // Longer than the 2 s wait of the grid's buttons, so a second load begun one frame after the
    // first would also have finished and been counted.
    harness.RunSeconds(3.0);
    EXPECT_EQ(journal.calls(), StartedReports(c.level));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), c.scene);
}

const std::string kTour = std::string(game_test::kCityTourPanel);

// The pairs cover the same button twice and a different one second, within a grid and across
// grids. In "CityThenCountry" level 15 is followed by level 4, and "gameplay1" must still be the
// scene that loads.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LevelButtonPressedAgain,
    ::testing::Values(SecondPress{"CountryTwice", game_test::LevelButtonPath(2),
                                  game_test::LevelButtonPath(2), 2, "gameplay"},
                      SecondPress{"CountryThenAnother", game_test::LevelButtonPath(2),
                                  game_test::LevelButtonPath(3), 2, "gameplay"},
                      SecondPress{"CityTwice", game_test::LevelButtonPath(15), game_test::LevelButtonPath(15),
                                  15, "gameplay1"},
                      SecondPress{"CityThenCountry", game_test::LevelButtonPath(15),
                                  game_test::LevelButtonPath(4), 15, "gameplay1"},
                      SecondPress{"TourTwice", kTour + "/Level3", kTour + "/Level3", 3, "gameplay"},
                      SecondPress{"TourThenAnother", kTour + "/Level3", kTour + "/Level5", 3, "gameplay"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
