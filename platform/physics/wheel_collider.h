#pragma once
// WheelCollider: a wheel of the rigid body above it, simulated by our tyre model (tyre_model.h) on
// a Bullet ray cast every physics step. The ray runs from the wheel's centre (`center` in its
// object's frame) down the object's -y for suspensionDistance + radius and sees neither the
// vehicle's own colliders nor triggers. Full extension puts the wheel centre suspensionDistance
// below `center`; the spring rests it at targetPosition (1 fully extended, 0 fully compressed)
// under its sprung mass (the body's mass shared out over its wheels by their positions).
//
// Per step, in order: suspension force along the object's up axis from spring, damper and sprung
// weight; wheel spin from motorTorque, brakeTorque (solved with the tyre: it stops the wheel but
// never turns it backwards or past the ground's speed), wheelDampingRate and the tyre's reaction;
// forward and sideways friction from the curves times the load. Tyre and suspension forces act at
// forceAppPointDistance above the contact. Once every wheel of a body is known, the wheels whose
// brakes hold them still share the holding of the whole body (wheel_holding.h).
// The forward direction is the object's forward turned by steerAngle (degrees, positive to the
// right) about its up axis. The wheel's own scale is not applied.

#include <utility>

#include "platform/core/math/quaternion.h"
#include "platform/core/math/vector3.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel_friction_curve.h"

namespace engine {

struct JointSpring {
    float spring = 35000.0f;  // N/m
    float damper = 4500.0f;   // N s/m
    float targetPosition = 0.5f;
};

// The wheel's ground contact as of the last step.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0.0f;        // suspension force, N
    float forwardSlip = 0.0f;  // see tyre_model.h for the definitions
    float sidewaysSlip = 0.0f;
    Ref<Collider> collider;
};

namespace detail {
// What the physics step found for a wheel, kept by the wheel from one step to the next.
struct WheelMotion {
    float sprungMass = 0.0f;
    float spin = 0.0f;       // rad/s
    float spinAngle = 0.0f;  // degrees
    float extension = 0.0f;  // wheel centre below `center`, metres
    bool grounded = false;
    WheelHit hit;
};
}  // namespace detail

class WheelCollider final : public Collider {
  public:
    // Geometry and suspension
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) { center_ = value; }
    float radius() const { return radius_; }
    void SetRadius(float value) { radius_ = value > 1e-3f ? value : 1e-3f; }
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float value) { suspensionDistance_ = value > 0.0f ? value : 0.0f; }
    JointSpring suspensionSpring() const { return spring_; }
    void SetSuspensionSpring(JointSpring value) { spring_ = value; }
    float forceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float value) { forceAppPointDistance_ = value; }
    float sprungMass() const { return motion_.sprungMass; }

    // Wheel body
    float mass() const { return mass_; }
    void SetMass(float value) { mass_ = value > 1e-3f ? value : 1e-3f; }
    float wheelDampingRate() const { return dampingRate_; }
    void SetWheelDampingRate(float value) { dampingRate_ = value > 0.0f ? value : 0.0f; }

    // Commands, read every step; a new value wakes a sleeping body
    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float value);
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float value);
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float value);

    // Tyre
    WheelFrictionCurve forwardFriction() const { return forward_; }
    void SetForwardFriction(WheelFrictionCurve value) { forward_ = value; }
    WheelFrictionCurve sidewaysFriction() const { return sideways_; }
    void SetSidewaysFriction(WheelFrictionCurve value) { sideways_ = value; }

    // State
    float rpm() const;
    bool isGrounded() const { return motion_.grounded; }
    bool GetGroundHit(WheelHit& hit) const;
    // The wheel's centre and rotation (steer and spin) as of the last step.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    // The physics step's side: the motion it left last, and its new one after each step.
    const detail::WheelMotion& motion() const { return motion_; }
    void SetMotion(detail::WheelMotion motion) { motion_ = std::move(motion); }

  private:
    detail::ShapeBuild BuildShape(Vector3 scale) const override;
    void Command(float& field, float value);

    Vector3 center_;
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    JointSpring spring_;
    float forceAppPointDistance_ = 0.0f;
    float mass_ = 20.0f;
    float dampingRate_ = 0.25f;
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;
    WheelFrictionCurve forward_ = WheelFrictionCurve::DefaultForward();
    WheelFrictionCurve sideways_ = WheelFrictionCurve::DefaultSideways();

    detail::WheelMotion motion_;
};

}  // namespace engine
