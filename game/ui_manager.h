#pragma once
// UIManager: the level grid of the scene "Main": 20 buttons, index i for level i+1 (0-9 the
// country levels, 10-19 the city levels). At its start it unlocks "level1" and "level11" (so the
// first level of each set is always open), then sets every button's look from the unlock keys:
//
//   look     when                          interactable  child 0  child 1/0  child 1/1  child 1/2  child 2
//   done     unlocked, below the set's max yes           on       off        on         off        off
//   current  unlocked, the set's max       yes           off      off        off        on         off
//   locked   not unlocked                  no            off      on         off        off        on
//
// "on" and "off" are the enabled flags of the images on those children of the button (child 0 the
// done image, child 1 a holder of the locked, done and current plates, child 2 the lock). The max
// of a set is the highest unlocked level in it, scanned again for every button. A missing button,
// child or image stops the start there with an error in the log; the buttons before it keep their
// looks. Main thread only.

#include <vector>

#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace game {

class UIManager : public engine::MonoBehaviour {
  public:
    static constexpr int kLevelCount = 20;

    // Scene data
    std::vector<engine::Ref<engine::Button>> levelButtons;  // index i is level i+1
    int curCountryMaxLevel = 0;                             // highest unlocked level 1-10 so far
    int curCityMaxLevel = 0;                                // highest unlocked level 11-20 so far

    // Sets the look of levelButtons[i].
    void InitLevel(int i);
    // The scans of levels 1-10 and 11-20 into their fields; each returns its field.
    int GetCurCountryMaxLevel();
    int GetCurCityMaxLevel();

  protected:
    void Start() override;
};

}  // namespace game
