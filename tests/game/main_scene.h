#pragma once
// The scene "Main" as the menu tests meet it: the paths of its screens and buttons, and the way a
// player gets to each screen (clicks through the UI's pointer router, waiting out the openings).

#include <string>

#include "tests/support/engine_harness.h"

namespace game_test {

inline constexpr const char* kStartMenu = "Canvas/StartMenu";
inline constexpr const char* kStartContent = "Canvas/StartMenu/Content";
inline constexpr const char* kStartCover = "Canvas/StartMenu/Loading";
inline constexpr const char* kColourPanel = "Canvas/BusColour";
inline constexpr const char* kLevelSelect = "Canvas/LevelSelect";
inline constexpr const char* kLevelContent = "Canvas/LevelSelect/Content";
inline constexpr const char* kLevelCover = "Canvas/LevelSelect/Load2";
inline constexpr const char* kGrid = "Canvas/LevelSelect/Content/Grid";
inline constexpr const char* kCountryGrid = "Canvas/LevelSelect/Content/Grid/Country";
inline constexpr const char* kCityGrid = "Canvas/LevelSelect/Content/Grid/City";
inline constexpr const char* kCityEntry = "Canvas/LevelSelect/Content/Grid/Country/City";
inline constexpr const char* kCityTour = "Canvas/CityLevels";
inline constexpr const char* kCityTourPanel = "Canvas/CityLevels/Levelpanel";
inline constexpr const char* kRatePanel = "Canvas/RatePanel";

// The grid button of level n (1-10 on the country grid, 11-20 on the city grid).
inline std::string LevelButtonPath(int n) {
    return std::string(n <= 10 ? kCountryGrid : kCityGrid) + "/Level" + std::to_string(n);
}

// The menus' opening wait (1 s and 2 s), with a frame to spare.
inline constexpr double kOpeningSeconds = 3.1;

// Loads "Main" and waits until the start menu shows its content.
void OpenStartMenu(testing_support::EngineHarness& harness);
// ... then Play: the bus colour panel.
void OpenColourPanel(testing_support::EngineHarness& harness);
// ... then the colour panel's Levels button, waiting out the level select's opening: the country grid.
void OpenLevelSelect(testing_support::EngineHarness& harness);
// ... then the city entry button (level 10 must be unlocked): the city grid.
void OpenCityGrid(testing_support::EngineHarness& harness);

}  // namespace game_test
