#pragma once
// Levelscity: the city level menu's panel of ten level buttons. Each of level1city ... level10city
// (N = 1-10) sets the menu's own number Levelscity::levelnum to N, shows `load`, sets normal time,
// stores N under the integer key "levelcity", reports level N started (progression, then
// tracking) and begins loading "gameplay" asynchronously. The process-wide current level
// (Levels::levelnum) is left as it was, so the play scene sets up the level that was current
// before. One level start per panel: once one is on its way, further level buttons do nothing (no
// second report, no second load). PanelActive shows `Levelpanel`. Main thread only.

#include "platform/core/copy_rules.h"
#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"

namespace game {

class Levelscity : public engine::MonoBehaviour {
  public:
    static constexpr const char* kLevelCityKey = "levelcity";

    // The city menu's own number, separate from Levels::levelnum: 0 at process start (and after an
    // engine reset), then the N of the last level button. Not stored; "levelcity" is.
    static int& levelnum();

    // Scene data
    engine::Ref<engine::GameObject> Levelpanel;  // the city level panel
    engine::Ref<engine::GameObject> load;        // the loading cover

    // Buttons
    void level1city() { StartCityLevel(1); }
    void level2city() { StartCityLevel(2); }
    void level3city() { StartCityLevel(3); }
    void level4city() { StartCityLevel(4); }
    void level5city() { StartCityLevel(5); }
    void level6city() { StartCityLevel(6); }
    void level7city() { StartCityLevel(7); }
    void level8city() { StartCityLevel(8); }
    void level9city() { StartCityLevel(9); }
    void level10city() { StartCityLevel(10); }
    void PanelActive();

  private:
    void StartCityLevel(int n);

    engine::Fresh<bool> levelStarted_;
};

}  // namespace game
