#pragma once
// changecam: the button that swaps two camera rigs. With `veh2` active it shows `veh1` and hides
// `veh2` (logging "haha"); else with `veh1` active it shows `veh2` and hides `veh1` (logging
// "hehe"); with neither active it does nothing. Both active: the first case wins.

#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"

namespace vehicle {

class changecam : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::GameObject> veh1, veh2;

    void ChangeCamera();
};

}  // namespace vehicle
