/*
 * Registers the wheel and its spring struct for scene data, and answers the wheel's commands and
 * queries. Nothing is simulated here: rpm, ground hit and pose come from motion_, which the
 * physics step replaces through SetMotion, so a new command shows in them after the next step.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/core/math/mathf.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_build.h"
#include "platform/scene/reflection.h"

namespace engine {

static const auto jointSpringType = RegisterStruct<JointSpring>("JointSpring")
                                        .Field("spring", &JointSpring::spring)
                                        .Field("damper", &JointSpring::damper)
                                        .Field("targetPosition", &JointSpring::targetPosition);
// The structs are read over their current values: data naming some members keeps the others.
static const auto wheelColliderType =
    RegisterComponent<WheelCollider>("WheelCollider")
        .Base<Collider>()
        .Field("center", &WheelCollider::SetCenter)
        .Field("radius", &WheelCollider::SetRadius)
        .Field("suspensionDistance", &WheelCollider::SetSuspensionDistance)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring, &WheelCollider::SetSuspensionSpring)
        .Field("forceAppPointDistance", &WheelCollider::SetForceAppPointDistance)
        .Field("mass", &WheelCollider::SetMass)
        .Field("wheelDampingRate", &WheelCollider::SetWheelDampingRate)
        .Field("forwardFriction", &WheelCollider::forwardFriction, &WheelCollider::SetForwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction, &WheelCollider::SetSidewaysFriction);

// An empty build: the wheel meets the ground through its ray, so scale has nothing to act on.
detail::ShapeBuild WheelCollider::BuildShape(Vector3) const {
    return {};
}

void WheelCollider::Command(float& field, float value) {
    // Setting the same value again returns before the wake, so repeating a command does not by
    // itself keep the body awake.
    if (field == value) return;
    field = value;
    if (auto body = attachedRigidbody()) body->WakeUp();
}

void WheelCollider::SetMotorTorque(float value) {
    Command(motorTorque_, value);
}
void WheelCollider::SetBrakeTorque(float value) {
    // Clamped before Command compares, so -50 is stored as 0 and repeating it counts as unchanged.
    Command(brakeTorque_, value > 0.0f ? value : 0.0f);
}
void WheelCollider::SetSteerAngle(float value) {
    Command(steerAngle_, value);
}

float WheelCollider::rpm() const {
    // One turn is 2 pi radians: a spin of 10 rad/s gives about 95.5 rpm.
    return motion_.spin * 60.0f / (2.0f * Mathf::PI);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    // Off the ground, the caller's hit is left as it was.
    if (!motion_.grounded) return false;
    hit = motion_.hit;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    const Quaternion frame = t.rotation();
    // The object's pose is read now but the extension is the last step's.
    position = t.position() + frame * center_ - frame * Vector3::up * motion_.extension;
    rotation = frame * Quaternion::Euler(motion_.spinAngle, steerAngle_, 0.0f);
}

}  // namespace engine
