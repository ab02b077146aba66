#pragma once
// The alternative views around a vehicle. VehCockpitCamera and VehWheelCamera carry no data: they
// mark child objects of a vehicle whose local position and rotation the camera takes in the
// cockpit and wheel modes (VehCamManager). VehChildFixedCam keeps its object looking at `player`
// each frame; without a player it does nothing (missing_reference_log.h).

#include "platform/core/copy_rules.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/transform.h"
#include "vehicle/missing_reference_log.h"

namespace vehicle {

class VehCockpitCamera : public engine::MonoBehaviour {};

class VehWheelCamera : public engine::MonoBehaviour {};

class VehChildFixedCam : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Transform> player;

  protected:
    void Update() override;

  private:
    engine::Fresh<MissingReferenceLog> missing_;
};

}  // namespace vehicle
