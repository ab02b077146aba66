#pragma once
// Rigidbody: makes its object move under forces, gravity and contacts, carrying the colliders on it
// and below it as one compound body. The physics step owns the pose of a non-kinematic body and
// writes it to the transform after each step; setting the transform yourself teleports the body
// (velocities kept). A kinematic body goes where its transform is put, takes no forces, pushes
// dynamic bodies and triggers triggers.
//
// Semantics follow the original engine: each step velocity *= 1 / (1 + drag * dt) and angular
// velocity *= 1 / (1 + angularDrag * dt); angular speed is capped at maxAngularVelocity (rad/s);
// the centre of mass is an offset from the object's origin in its rotated frame (metres); forces
// added between steps act during the next one. Values set while the body is not in the world are
// kept and used when it enters.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/copy_rules.h"
#include "platform/core/enum_names.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/math/vector3.h"

namespace engine {

namespace detail {
struct BodyState;
struct BodyTie;
}  // namespace detail

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bit flags: position x, y, z are bits 1-3, rotation x, y, z bits 4-6; the last three are their sums.
ENGINE_ENUM(RigidbodyConstraints, std::uint32_t, None = 0, FreezePositionX = 2, FreezePositionY = 4,
            FreezePositionZ = 8, FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64,
            FreezePosition = 14, FreezeRotation = 112, FreezeAll = 126);
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(std::uint32_t(a) | std::uint32_t(b));
}
constexpr bool HasFlag(RigidbodyConstraints value, RigidbodyConstraints flag) {
    return (std::uint32_t(value) & std::uint32_t(flag)) == std::uint32_t(flag);
}
static_assert(RigidbodyConstraints::FreezeAll ==
              (RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionY |
               RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
               RigidbodyConstraints::FreezeRotationY | RigidbodyConstraints::FreezeRotationZ));

class Rigidbody final : public Component {
  public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);  // the settings and the velocities; outside the world
    ~Rigidbody() override;

    // Mass and damping
    float mass() const { return mass_; }
    void SetMass(float value);
    float drag() const { return drag_; }
    void SetDrag(float value) { drag_ = value < 0.0f ? 0.0f : value; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value) { angularDrag_ = value < 0.0f ? 0.0f : value; }
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float value) { maxAngularVelocity_ = value < 0.0f ? 0.0f : value; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);

    // Centre of mass: computed from the colliders until set, again after ResetCenterOfMass
    Vector3 centerOfMass() const;
    void SetCenterOfMass(Vector3 value);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    // Motion
    Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 value);
    Vector3 GetPointVelocity(Vector3 worldPoint) const;
    Vector3 GetRelativePointVelocity(Vector3 localPoint) const;
    // The body's pose as the world has it (the transform's between steps).
    Vector3 position() const;
    Quaternion rotation() const;

    // Kinds
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints value);
    void SetFreezeRotation(bool value);

    // Forces (ignored by kinematic bodies and bodies outside the world); each wakes the body
    // unless it is zero
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    // Sleeping: a body at rest for a while stops being simulated until something wakes it
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // What the physics world reads: the centre of mass as set (none while the colliders decide it),
    // and the world's record of the body while it is live.
    std::optional<Vector3> centerOfMassOverride() const;
    detail::BodyState* worldRecord() const;

  private:
    void OnEnable() override;
    void OnDisable() override;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    bool centerOfMassSet_ = false;
    Vector3 centerOfMass_;
    Owned<detail::BodyTie> tie_;  // to the world's record while live, with the velocities outside it
};

}  // namespace engine
