// The level grid and the city entry button of the scene "Main": the unlock scans and the looks
// they give the buttons, from the unlock keys as a player's store holds them.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "game/city_lock_controll.h"
#include "game/level_unlocks.h"
#include "game/levels.h"
#include "game/ui_manager.h"
#include "platform/anim/material.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/game/main_scene.h"
#include "tests/support/engine_harness.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using testing_support::EngineHarness;

bool ImageOn(const engine::Transform& child) {
    return child.gameObject().GetComponent<engine::Image>()->enabled();
}

// 'D' done, 'C' current, 'L' locked: exactly the images and the interactable switch of that look;
// '?' for anything else.
char LookOf(const engine::Button& button) {
    const engine::Transform& root = button.transform();
    const engine::Transform& plates = root.GetChild(1);
    const std::string on = {button.interactable() ? '1' : '0',       ImageOn(root.GetChild(0)) ? '1' : '0',
                            ImageOn(plates.GetChild(0)) ? '1' : '0', ImageOn(plates.GetChild(1)) ? '1' : '0',
                            ImageOn(plates.GetChild(2)) ? '1' : '0', ImageOn(root.GetChild(2)) ? '1' : '0'};
    if (on == "110100") return 'D';
    if (on == "100010") return 'C';
    if (on == "001001") return 'L';
    return '?';
}

// The looks of levels 1-20, a letter each, the country ten then a space and the city ten.
std::string Looks(const UIManager& grid) {
    std::string looks;
    for (int i = 0; i < UIManager::kLevelCount; ++i) {
        if (i == 10) looks += ' ';
        looks += LookOf(*grid.levelButtons.at(static_cast<std::size_t>(i)));
    }
    return looks;
}

struct GridCase {
    const char* name;
    std::map<std::string, std::string> keys;  // the store before the menu opens
    const char* looks;
    int countryMax;
    int cityMax;
    // Levels.curMaxlevelnum: the country menu scans as it opens, before its grid shows and unlocks
    // levels 1 and 11, so a first run finds nothing.
    int allMax;
    bool cityOpen;
    friend void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }
};

class LevelGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(LevelGrid, ShowsEachLevelAsTheUnlockKeysSay) {
    const GridCase& c = GetParam();
    EngineHarness harness;
    for (const auto& [key, value] : c.keys) PlayerPrefs::SetString(key, value);
    game_test::OpenLevelSelect(harness);

    const auto& grid = harness.Get<UIManager>(game_test::kGrid);
    EXPECT_EQ(Looks(grid), c.looks);
    EXPECT_EQ(grid.curCountryMaxLevel, c.countryMax);
    EXPECT_EQ(grid.curCityMaxLevel, c.cityMax);
    EXPECT_EQ(harness.Get<Levels>(game_test::kLevelSelect).curMaxlevelnum, c.allMax);
    EXPECT_EQ(PlayerPrefs::GetString("level1"), "unlocked");
    EXPECT_EQ(PlayerPrefs::GetString("level11"), "unlocked");

    // The city entry button: open only with level 10 unlocked.
    const engine::GameObject& entry = harness.Find(game_test::kCityEntry);
    EXPECT_EQ(entry.GetComponent<engine::Button>()->enabled(), c.cityOpen);
    const auto material =
        harness.Get<engine::Image>(std::string(game_test::kCityEntry) + "/cityBg").material();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetFloat("_GrayScale"), c.cityOpen ? 0.0f : 1.0f);
    EXPECT_EQ(harness.Find(std::string(game_test::kCityEntry) + "/cityBg/lock").activeSelf(), !c.cityOpen);
    EXPECT_EQ(harness.Click(game_test::kCityEntry) && harness.Find(game_test::kCityGrid).activeSelf(),
              c.cityOpen);
    EXPECT_EQ(harness.log().Count(engine::LogType::Error) + harness.log().Count(engine::LogType::Exception),
              0u);
}

std::map<std::string, std::string> UnlockedUpTo(int last) {
    std::map<std::string, std::string> keys;
    for (int n = 2; n <= last; ++n) keys[LevelUnlocks::Key(n)] = "unlocked";
    return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelGrid,
    ::testing::Values(GridCase{"FirstRun", {}, "CLLLLLLLLL CLLLLLLLLL", 1, 11, 0, false},
                      GridCase{"AfterLevel10", UnlockedUpTo(10), "DDDDDDDDDC CLLLLLLLLL", 10, 11, 10, true},
                      GridCase{"AHole", {{"level3", "unlocked"}}, "DLCLLLLLLL CLLLLLLLLL", 3, 11, 3, false},
                      GridCase{"AHoleInTheCity",
                               {{"level13", "unlocked"}, {"level15", "unlocked"}},
                               "CLLLLLLLLL DLDLCLLLLL",
                               1,
                               15,
                               15,
                               false},
                      GridCase{"TheWrongLetterCase",
                               {{"level2", "Unlocked"}, {"level10", "UNLOCKED"}, {"level12", "unlocked "}},
                               "CLLLLLLLLL CLLLLLLLLL",
                               1,
                               11,
                               0,
                               false},
                      GridCase{"Level20", UnlockedUpTo(20), "DDDDDDDDDC DDDDDDDDDC", 10, 20, 20, true}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// A grid whose data lacks buttons stops at the first missing one, with an error; the buttons before
// it keep the looks they got. A city entry button without its lock changes nothing.
TEST(LevelGridData, AMissingButtonOrChildStopsTheStartWithAnErrorAfterTheEarlierSteps) {
    EngineHarness harness;
    for (const auto& [key, value] : UnlockedUpTo(10)) PlayerPrefs::SetString(key, value);
    harness.LoadFixture("game/short_grid.json");
    harness.RunFrames(1);
    const auto& grid = harness.Get<UIManager>("Canvas/Grid");
    EXPECT_EQ(LookOf(*grid.levelButtons.at(0)), 'D');
    EXPECT_EQ(LookOf(*grid.levelButtons.at(1)), 'D');
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Exception, "UIManager"));

    EXPECT_FALSE(harness.Find("Canvas/City").GetComponent<engine::Button>()->enabled());
    EXPECT_EQ(harness.Get<engine::Image>("Canvas/City/cityBg").material()->GetFloat("_GrayScale"), 1.0f);
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Exception, "CityLockControll"));
}

}  // namespace
}  // namespace game
