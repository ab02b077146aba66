#pragma once
// The wheel collider's tyre model as pure functions of one wheel and one fixed step, so it can be
// tested without a world. The wheel collider feeds it the contact it found by ray and applies the
// forces it returns; nothing here touches Bullet or the object model.
//
// Slip, as GetGroundHit reports it (both dimensionless, in [-1, 1]):
//   forward slip  s_f = (w r - v_f) / max(|v_f|, |w r|, kSlipSpeedFloor)
//     w wheel spin (rad/s, positive rolling forwards), r radius, v_f the ground's speed under the
//     tyre along the rolling direction. Positive while the tyre drives (wheel faster than the
//     ground), negative while it brakes. A burnout from rest or a locked wheel at speed reads ~1,
//     a tyre at its grip peak (default curve) 0.4; rolling freely 0.
//   sideways slip s_s = v_s / max(sqrt(v_f^2 + v_s^2), kSlipSpeedFloor)
//     v_s the tyre's speed over the ground towards the wheel's right: the sine of the slip angle.
//     Positive while the tyre slides to its right. Hard cornering at the grip limit reads about
//     0.2-0.3 with the default sideways curve (peak at 0.2); a full sideways slide reads 1.
// Friction force per axis = curve.Evaluate(slip) x load, found implicitly with the wheel spin and
// the body so a step never overshoots zero slip. Below kStickSpeed a wheel holds by static friction
// (a constraint up to the curve's peak), which keeps a braked vehicle still on a slope.
//
// The brake is solved with the tyre and the wheel's inertia, as a clutch between wheel and body:
// within a step it either holds the wheel still (passing on what the tyre asks, up to its torque)
// or slips, its whole torque against the way the wheel turns. So a braked wheel never turns faster
// than the ground under it, never reverses because of its brake, and passes on brake torque / radius
// down to a standstill.

#include <span>

#include "platform/physics/wheel_friction_curve.h"

namespace engine::tyre {

// Speeds (m/s) under which slips are not divided further, and under which a tyre sticks.
inline constexpr float kSlipSpeedFloor = 0.5f;
inline constexpr float kStickSpeed = 0.3f;

float ForwardSlip(float surfaceSpeed, float groundSpeed);
float SidewaysSlip(float sidewaysSpeed, float forwardSpeed);

// One axis of the contact patch for one step. u0 is the tyre's slip velocity (m/s) at the end of the
// step if the tyre gave no force; each newton of tyre force held for the step takes `mobility` m/s
// off it. Returns the force (same sign as u0, opposing the slip) and the slip velocity left.
enum class Axis { Forward, Sideways };
struct AxisResult {
    float force = 0.0f;
    float slipVelocity = 0.0f;
};
AxisResult SolveSlidingAxis(Axis axis, float u0, float forwardSpeed, float mobility, float load,
                            const WheelFrictionCurve& curve);

// One wheel on the ground or in the air for one step. Speeds are the body's at the contact,
// predicted to the end of the step without tyre forces, relative to the ground.
struct WheelState {
    float radius = 0.5f;
    float inertia = 2.5f;       // kg m^2
    float dampingRate = 0.25f;  // N m per rad/s
    float motorTorque = 0.0f;   // N m, positive drives forwards
    float brakeTorque = 0.0f;   // N m, magnitude; only ever slows the wheel
    float spin = 0.0f;          // rad/s
};
struct ContactState {
    float load = 0.0f;           // N, the suspension force
    float forwardSpeed = 0.0f;   // m/s along the rolling direction
    float sidewaysSpeed = 0.0f;  // m/s towards the wheel's right
    float massShare = 1.0f;      // kg of the body this wheel moves
    WheelFrictionCurve forward = WheelFrictionCurve::DefaultForward();
    WheelFrictionCurve sideways = WheelFrictionCurve::DefaultSideways();
};
struct WheelResult {
    float spin = 0.0f;           // rad/s after the step
    float forwardForce = 0.0f;   // N on the body along the rolling direction
    float sidewaysForce = 0.0f;  // N on the body towards the wheel's right
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    bool sticking = false;  // the contact is held by static friction
    // The brake holds the wheel still and the tyre sticks. Then holdLow..holdHigh is the forward force
    // (N, on the body) the wheel could give within both its brake torque and its grip, so that the
    // body's held wheels can share its holding out among them (wheel_holding.h).
    bool held = false;
    float holdLow = 0.0f;
    float holdHigh = 0.0f;
};
// Spin of a wheel without ground contact: torque, damping and brake only.
float StepFreeSpin(const WheelState& wheel, float dt);
// A wheel on the ground, alone: the curve regime, or sticking when slow. A held wheel's share of
// the body's mass sizes its sticking force; the body's holding is shared out afterwards.
WheelResult StepWheel(const WheelState& wheel, const ContactState& contact, float dt);

// The share of `mass` each wheel carries so the shares sum to the mass and balance about the
// centre of mass (positions are the wheels' x, z in the body's frame relative to the centre of
// mass), as even as that allows; shares never go below 1% of an even share.
void SprungMasses(std::span<const float> x, std::span<const float> z, float mass, std::span<float> out);

}  // namespace engine::tyre
