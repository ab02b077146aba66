#pragma once
// CityLockControll: the city entry button of the scene "Main" (the component sits on the button).
// At its start it scans the unlock keys of levels 1-10; with level 10 unlocked the button is
// enabled, the material of the image at "cityBg" gets "_GrayScale" 0 and "cityBg/lock" is hidden;
// otherwise the button is disabled, "_GrayScale" is 1 and the lock is shown. A missing child, image
// or material stops the start with an error in the log. Main thread only.

#include "platform/core/mono_behaviour.h"

namespace game {

class CityLockControll : public engine::MonoBehaviour {
  public:
    int curCountryMaxLevel = 0;  // highest unlocked level 1-10 found so far

    // The scan of levels 1-10 into curCountryMaxLevel; returns it.
    int GetCurCountryMaxLevel();

  protected:
    void Start() override;
};

}  // namespace game
