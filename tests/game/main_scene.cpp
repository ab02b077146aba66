/*
 * Takes a test harness from a freshly loaded scene to one of the menu screens. Each helper first
 * runs the one for the screen before it, so any call reloads the scene and starts over. A click
 * that reaches no handler throws, which ends the walk at that step.
 */
#include "tests/game/main_scene.h"

namespace game_test {

using testing_support::HarnessError;

namespace {
void ClickOrThrow(testing_support::EngineHarness& harness, const std::string& path) {
    if (!harness.Click(path))
        throw HarnessError("the click on '" + path + "' reached no click handler there");
}
}  // namespace

void OpenStartMenu(testing_support::EngineHarness& harness) {
    harness.LoadScene("Main");
    harness.RunSeconds(kOpeningSeconds);
}

void OpenColourPanel(testing_support::EngineHarness& harness) {
    OpenStartMenu(harness);
    ClickOrThrow(harness, std::string(kStartContent) + "/Play");
    harness.RunFrames(1);
}

void OpenLevelSelect(testing_support::EngineHarness& harness) {
    OpenColourPanel(harness);
    ClickOrThrow(harness, std::string(kColourPanel) + "/Levels");
    harness.RunSeconds(kOpeningSeconds);
}

void OpenCityGrid(testing_support::EngineHarness& harness) {
    OpenLevelSelect(harness);
    ClickOrThrow(harness, kCityEntry);
    harness.RunFrames(1);
}

}  // namespace game_test
