#pragma once
// VehCarCamera: the chase camera on the camera object. It follows a vehicle (the scene's first car
// controller, or else the object tagged "bus"), staying `distance` behind it and `height` above it.
// Each frame it rolls with the vehicle's sideways slide and widens its field of view with speed;
// after all other per-frame work it swings its yaw after the vehicle's (to the front while the
// vehicle reverses faster than 10 speed units, about 3.3 m/s), eases its height and looks at the
// vehicle. Without a vehicle, its rigid body or the Camera it does nothing (missing_reference_log.h).
//
// VehCarCameraConfig, on a vehicle, sets the main camera's chase distance and height for that
// vehicle whenever the config is enabled.

#include "platform/camera/camera.h"
#include "platform/core/copy_rules.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/missing_reference_log.h"

namespace vehicle {

class VehCarCamera : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Transform> playerCar;  // found at start when not given
    engine::Ref<engine::Rigidbody> carRigid;   // the followed vehicle's
    engine::Ref<engine::Camera> cam;           // its own

    float distance = 6.0f;         // metres behind the vehicle
    float height = 2.0f;           // metres above the vehicle's origin
    float heightOffset = 0.75f;    // the look-at point's height above the vehicle's origin
    float heightDamping = 2.0f;    // height follow rate
    float rotationDamping = 3.0f;  // yaw follow rate; rewritten each frame while useSmoothRotation
    bool useSmoothRotation = true;
    float minimumFOV = 50.0f;   // at rest, degrees
    float maximumFOV = 70.0f;   // from 150 speed units (50 m/s)
    float maximumTilt = 15.0f;  // kept for scene data; the roll limit is 10 degrees
    float tiltAngle = 0.0f;     // the current roll, degrees

  protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    // True when the vehicle, its rigid body and the camera are all there.
    bool Ready();

    engine::Fresh<MissingReferenceLog> missing_;
};

class VehCarCameraConfig : public engine::MonoBehaviour {
  public:
    float distance = 10.0f;
    float height = 5.0f;

  protected:
    void OnEnable() override;
};

}  // namespace vehicle
