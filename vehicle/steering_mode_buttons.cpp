/*
 * Two toggle buttons for the steering wheel, each acting through the car controller found on a bus
 * object. One calls the controller's enable and disable methods, the other writes its wheel flag
 * directly.
 */
#include "vehicle/steering_mode_buttons.h"

#include "platform/scene/reflection.h"
#include "vehicle/veh_car_controller.h"

namespace vehicle {
namespace {

const auto changecontrolType = engine::RegisterComponent<changecontrol>("changecontrol")
                                   .Field("player1", &changecontrol::player1)
                                   .Field("steeringOn", &changecontrol::steeringOn)
                                   .Method("changeControl1", &changecontrol::changeControl1)
                                   .Method("hidesteering", &changecontrol::hidesteering);

const auto controlchangeType = engine::RegisterComponent<Controlchange1>("Controlchange1")
                                   .Field("red", &Controlchange1::red)
                                   .Field("blue", &Controlchange1::blue)
                                   .Field("white", &Controlchange1::white)
                                   .Field("controlState", &Controlchange1::controlState)
                                   .Method("Control", &Controlchange1::Control);

// Covers both a missing object and an object without a controller, so callers need one test.
engine::Ref<VehCarController> ControllerOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<VehCarController>() : engine::Ref<VehCarController>();
}

}  // namespace

void changecontrol::changeControl1() {
    // Searched at each press, and `player1` is replaced even when no bus is found; hidesteering
    // then has nothing to act on.
    player1 = engine::GameObject::FindWithTag("bus");
    const auto car = ControllerOf(player1);
    // Leaving before the flip keeps `steeringOn` in step with the calls really made.
    if (!car) return;
    const bool wasOn = steeringOn;
    steeringOn = !steeringOn;
    if (wasOn) {
        car->disablesteering();
    } else {
        car->enablesteering();
    }
}

void changecontrol::hidesteering() {
    // `steeringOn` is not touched, so if it was true the next changeControl1 press disables the
    // wheel once more.
    if (const auto car = ControllerOf(player1)) car->disablesteering();
}

void Controlchange1::Control() {
    if (controlState == 1) {
        SetSteeringWheel(false);
        controlState = 0;
    } else if (controlState == 0) {
        // This has to be an else branch: a separate test would see the 0 just stored above and
        // switch the wheel straight back on.
        SetSteeringWheel(true);
        controlState = 1;
    }
}

void Controlchange1::SetSteeringWheel(bool on) const {
    for (const auto* variant : {&red, &blue, &white}) {
        // Variants without a controller are skipped, and `controlState` advances all the same.
        if (const auto car = ControllerOf(*variant)) car->steeringWheelControl = on;
    }
}

}  // namespace vehicle
