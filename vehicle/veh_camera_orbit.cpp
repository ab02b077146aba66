/*
 * Keeps a yaw and a pitch that the mouse adds to, and rebuilds the camera's whole pose from them
 * and the target's position each frame. Start takes both angles from the object's present
 * rotation, so LateUpdate goes on from there.
 */
#include "vehicle/veh_camera_orbit.h"

#include "platform/core/math/quaternion.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/reflection.h"
#include "vehicle/veh_math.h"

namespace vehicle {
namespace {

const auto registration = engine::RegisterComponent<VehCameraOrbit>("VehCameraOrbit")
                              .Field("target", &VehCameraOrbit::target)
                              .Field("distance", &VehCameraOrbit::distance)
                              .Field("xSpeed", &VehCameraOrbit::xSpeed)
                              .Field("ySpeed", &VehCameraOrbit::ySpeed)
                              .Field("yMinLimit", &VehCameraOrbit::yMinLimit)
                              .Field("yMaxLimit", &VehCameraOrbit::yMaxLimit)
                              .Field("orbitX", &VehCameraOrbit::orbitX)
                              .Field("orbitY", &VehCameraOrbit::orbitY);

// The mouse's axis values are scaled as for a 50 fps frame, whatever the frame time.
constexpr float kMouseScale = 0.02f;

// Brought into -360..360 by one turn at most, then clamped (a pitch of 350 clamps to the upper limit).
float ClampAngle(float angle, float min, float max) {
    // With the default limits -20..80, a pitch of -370 becomes -10 and is kept.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return detail::ClampSafe(angle, min, max);
}

}  // namespace

void VehCameraOrbit::Start() {
    const engine::Vector3 angles = transform().eulerAngles();
    orbitX = angles.y;
    orbitY = angles.x;
    // A rigid body on the camera object must not turn it, since the script sets the rotation
    // itself.
    if (const auto body = GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(true);
}

void VehCameraOrbit::LateUpdate() {
    if (!target) return;
    // An axis value of 1 turns the yaw by 1 x 250 x 0.02 = 5 degrees at the default speed.
    orbitX += engine::Input::GetAxis("Mouse X") * xSpeed * kMouseScale;
    orbitY -= engine::Input::GetAxis("Mouse Y") * ySpeed * kMouseScale;
    orbitY = ClampAngle(orbitY, yMinLimit, yMaxLimit);
    const engine::Quaternion rotation = engine::Quaternion::Euler(orbitY, orbitX, 0);
    // Stepping back along the camera's own view keeps the target in its centre: with both angles 0
    // and distance 10, it stands at the target's z - 10, facing +z.
    transform().SetPositionAndRotation(target->position() + rotation * engine::Vector3{0, 0, -distance},
                                       rotation);
}

}  // namespace vehicle
