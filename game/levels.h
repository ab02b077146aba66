#pragma once
// Levels: the country level menu of the scene "Main", and the owner of the process-wide current
// level, which the play scenes read to know what to set up and report.
//
// At its start the menu scans the unlock keys of levels 1-20 into `curMaxlevelnum`, sets full
// volume and normal time, and after 1 s and 2 s of game time shows `play` and hides `load1`. A level
// button (LevelSelection for 1-10, LevelSelection2 for 11-20, bound in the scene with the number)
// sets the current level, reports the level started (progression, then tracking), shows `load2` and
// two seconds later loads "gameplay" or "gameplay1". Neither checks the number or the unlock keys:
// the grid makes locked buttons non-interactable. One level start per menu: once a level is on its
// way, further level buttons do nothing (no second report, no second load). The store links open
// the pages of store_links.h. Main thread only.

#include <string>

#include "game/store_links.h"
#include "platform/core/copy_rules.h"
#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"

namespace game {

class Levels : public engine::MonoBehaviour {
  public:
    // The current level: 0 when the process starts (and after an engine reset), 1-20 once a level
    // button or a next-level button set it. Lives across scene loads; not stored.
    static int& levelnum();

    // Scene data
    engine::Ref<engine::GameObject> load1;  // the cover shown while the menu opens
    engine::Ref<engine::GameObject> load2;  // the cover shown after a level button
    engine::Ref<engine::GameObject> play;   // the menu's content, shown after the opening wait
    int curMaxlevelnum = 0;                 // the highest unlocked level 1-20 found so far
    StorePages storePages;

    // The scan of levels 1-20 into curMaxlevelnum; returns it.
    int GetCurMaxLevel();

    // Buttons
    void LevelSelection(int d);   // country level d: loads "gameplay"
    void LevelSelection2(int d);  // city level d: loads "gameplay1"
    void rateus();
    void more();

  protected:
    void Start() override;

  private:
    void StartLevel(int d, std::string scene);
    engine::Routine LoadPlaySceneDelayed(std::string scene);

    engine::Fresh<bool> levelStarted_;
};

}  // namespace game
