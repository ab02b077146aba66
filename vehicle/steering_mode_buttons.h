#pragma once
// The in-level buttons that switch the bus between the on-screen steering wheel and the arrow
// buttons. Each keeps its own toggle, independent of the other and of the level flow's
// enablesteering/disablesteering calls, so after such a call a press may set the mode already in
// force; that is how the game behaves.
//
// changecontrol.changeControl1 takes the object tagged "bus" as `player1` and flips `steeringOn`:
// the first press switches the wheel on, the next one off again. With no bus, or a bus without a
// car controller, nothing changes. hidesteering switches the wheel of `player1` off.
//
// Controlchange1.Control switches the wheel of the three bus variants together: on when
// `controlState` is 0 (then 1), off when it is 1 (then 0); any other state does nothing.

#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"

namespace vehicle {

class changecontrol : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::GameObject> player1;
    bool steeringOn = false;

    void changeControl1();
    void hidesteering();
};

class Controlchange1 : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::GameObject> red, blue, white;
    int controlState = 0;

    void Control();

  private:
    void SetSteeringWheel(bool on) const;
};

}  // namespace vehicle
