#pragma once
// The loading indicators' spinners, turned by game time once per frame (so they stand still while
// the game is frozen): loadingrotation about its own local z axis at 30°/s, Loadrotater by setting
// its world Euler z 40°/s lower, keeping x and y. Main thread only.

#include "platform/core/mono_behaviour.h"

namespace game {

class loadingrotation : public engine::MonoBehaviour {
  protected:
    void Update() override;
};

class Loadrotater : public engine::MonoBehaviour {
  protected:
    void Update() override;
};

}  // namespace game
