#pragma once
// VehMobileButtons: the driving panel's six on-screen button objects, in the order the car
// controller takes them: gas, brake, left, right, handbrake, boost. The controller looks the
// panel up at start and picks the button component of its selected kind from each object. The
// panel's camera button calls ChangeCamera: the next mode of the scene's VehCamManager, if any.

#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"

namespace vehicle {

class VehMobileButtons : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::GameObject> gasButton;
    engine::Ref<engine::GameObject> brakeButton;
    engine::Ref<engine::GameObject> leftButton;
    engine::Ref<engine::GameObject> rightButton;
    engine::Ref<engine::GameObject> handbrakeButton;
    engine::Ref<engine::GameObject> boostButton;

    void ChangeCamera();
};

}  // namespace vehicle
