#pragma once
// VehCameraOrbit: the mouse-driven orbit camera on the camera object (VehCamManager's mode 1).
// After all other per-frame work, while it has a target, the mouse turns it about the target
// (yaw by "Mouse X", pitch by "Mouse Y", the pitch kept within [yMinLimit, yMaxLimit]) and it
// stands `distance` from the target along its view.

#include "platform/core/mono_behaviour.h"
#include "platform/core/transform.h"

namespace vehicle {

class VehCameraOrbit : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Transform> target;
    float distance = 10.0f;
    float xSpeed = 250.0f;
    float ySpeed = 120.0f;
    float yMinLimit = -20.0f;
    float yMaxLimit = 80.0f;
    float orbitX = 0.0f;  // yaw, degrees
    float orbitY = 0.0f;  // pitch, degrees

  protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace vehicle
