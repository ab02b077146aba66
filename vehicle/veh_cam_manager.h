#pragma once
// VehCamManager: the camera-mode cycler on the camera object, beside the chase camera. The key C
// (or VehMobileButtons.ChangeCamera) advances to the next mode that can be used, in the order
//   0 chase (VehCarCamera), 1 orbit (VehCameraOrbit, when useOrbitCamera),
//   2 fixed (both off, the camera left where it is, when useFixedCamera),
//   3 cockpit and 4 wheel (the camera made a child of the target at the pose of its VehCockpitCamera
//     or VehWheelCamera marker, field of view 60, when the target has that marker),
// and back to 0; modes that cannot be used are skipped, so the chase mode is always reached. Each
// change first takes the target's VehCarCameraConfig (distance and height) when it has one.
// Without a target, the chase camera, the orbit camera or the Camera, a change does nothing
// (missing_reference_log.h).

#include "platform/core/copy_rules.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/transform.h"
#include "vehicle/missing_reference_log.h"
#include "vehicle/veh_camera_markers.h"
#include "vehicle/veh_camera_orbit.h"
#include "vehicle/veh_car_camera.h"

namespace vehicle {

class VehCamManager : public engine::MonoBehaviour {
  public:
    engine::Ref<VehCarCamera> carCamera;
    engine::Ref<VehCameraOrbit> orbitCamera;
    engine::Ref<VehCockpitCamera> cockpitCamera;
    engine::Ref<VehWheelCamera> wheelCamera;
    bool useOrbitCamera = false;
    bool useFixedCamera = false;
    float dist = 10.0f;
    float height = 5.0f;
    int cameraMode = 0;  // 0..4, as above
    engine::Ref<engine::Transform> target;

    static constexpr int kModeCount = 5;

    void ChangeCamera();

  protected:
    void Start() override;
    void Update() override;

  private:
    // Puts the camera in `mode`; false when the mode cannot be used.
    bool TryMode(int mode);
    // Cockpit and wheel: the camera under the target at the marker's local pose.
    bool TryMarker(const engine::Transform* marker);

    engine::Fresh<MissingReferenceLog> missing_;
};

}  // namespace vehicle
