/*
 * Implements the rigid body component over a Bullet body that is there only part of the time. The
 * component holds its settings and reaches Bullet through tie_, whose record leads to the body.
 * Enabling hands the component to the world's registry, while disabling or destroying takes it
 * out. In between, the settings are stored first and the registry is told afterwards, whereas
 * forces and sleep go straight to Bullet's body and have no effect outside the world. Bullet's
 * pose is that of the centre of mass, so position() has to convert it.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world_records.h"
#include "platform/scene/reflection.h"

namespace engine {

// Combinations other than the named ones are given as their number.
static const auto rigidbodyType = RegisterComponent<Rigidbody>("Rigidbody")
                                      .Field("mass", &Rigidbody::SetMass)
                                      .Field("drag", &Rigidbody::SetDrag)
                                      .Field("angularDrag", &Rigidbody::SetAngularDrag)
                                      .Field("maxAngularVelocity", &Rigidbody::SetMaxAngularVelocity)
                                      .Field("useGravity", &Rigidbody::SetUseGravity)
                                      .Field("isKinematic", &Rigidbody::SetIsKinematic)
                                      .Field("constraints", &Rigidbody::SetConstraints)
                                      .Field("centerOfMass", &Rigidbody::SetCenterOfMass);

namespace {

using detail::FromBt;
using detail::ToBt;

// Turns an angular acceleration into a torque. Bullet keeps the inverse inertia, so it is inverted
// back: an inverse of 0.5 on each axis and an acceleration of 3 give a torque of 6. A tensor with
// a zero determinant has no inverse, and the result is then zero on all axes.
btVector3 WorldInertiaTimes(const btRigidBody& rigid, const btVector3& angular) {
    const btMatrix3x3& invInertia = rigid.getInvInertiaTensorWorld();
    return invInertia.determinant() != 0.0f ? invInertia.inverse() * angular : btVector3(0, 0, 0);
}

// The force modes as the original engine defines them: per unit of mass (or of inertia, for
// torques) or not, and over the step or at once.
bool PerUnitMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}
// The two tests are independent: Acceleration passes only the first, Impulse only this one,
// VelocityChange both, and any other mode neither.
bool AtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

// Bullet's body while it is in the world.
btRigidBody* InWorld(const detail::BodyTie& tie) {
    // A record alone is not enough, as it can exist while its body is outside the world. Callers
    // take null as the sign to use stored values or the transform, or to do nothing.
    return tie.record != nullptr && tie.record->inWorld ? tie.record->rigid.get() : nullptr;
}

// Bullet's body, woken, when a push of this size reaches it: none for a kinematic body, one outside
// the world or a zero push.
btRigidBody* Pushed(const detail::BodyTie& tie, bool kinematic, Vector3 push) {
    btRigidBody* rigid = InWorld(tie);
    if (rigid == nullptr || kinematic || push.sqrMagnitude() == 0.0f) return nullptr;
    // Bullet does not move a sleeping body, and its apply calls do not wake one, so the push would
    // otherwise be lost on a body at rest.
    rigid->activate();
    return rigid;
}

// A velocity set: kept for outside the world, and given to Bullet's body if it is in the world and
// dynamic, waking it unless the velocity is zero.
void SetMotion(detail::BodyTie& tie, bool kinematic, Vector3 detail::BodyTie::*kept,
               void (btRigidBody::*give)(const btVector3&), Vector3 value) {
    // Stored before any check, so a value set while kinematic or outside the world is still kept.
    // The member pointers kept and give let the linear and angular velocity share these steps.
    tie.*kept = value;
    btRigidBody* rigid = InWorld(tie);
    if (rigid == nullptr || kinematic) return;
    (rigid->*give)(ToBt(value));
    // Setting zero on a resting body again and again would otherwise keep it from ever falling
    // asleep.
    if (value.sqrMagnitude() > 0.0f) rigid->activate();
}

// The world's registry while the body has a record there (and so a world exists).
detail::WorldRegistry* RegistryOf(const detail::BodyTie& tie) {
    // Registry() is itself null when there is no world, so callers have to test the result even if
    // they know of a record.
    return tie.record != nullptr ? detail::PhysicsWorld::Registry() : nullptr;
}

}  // namespace

Rigidbody::Rigidbody() : tie_(std::make_unique<detail::BodyTie>()) {
}

Rigidbody::Rigidbody(const Rigidbody& other) = default;

Rigidbody::~Rigidbody() {
    // This runs before the members are destroyed, so the tie and the settings still exist while
    // the registry lets go of the body. Without a record there is nothing to take out.
    if (auto* registry = RegistryOf(*tie_)) registry->BodyGone(*tie_->record);
}

void Rigidbody::OnEnable() {
    // Instance() makes the world if there is none, so enabling a body can bring it into being. The
    // other methods here only look for an existing one.
    detail::PhysicsWorld::Instance().registry().BodyLive(*this, *tie_);
}

void Rigidbody::OnDisable() {
    if (auto* registry = RegistryOf(*tie_)) registry->BodyGone(*tie_->record);
}

// The flag is needed because the vector alone cannot show whether a centre was chosen: zero is a
// valid choice.
std::optional<Vector3> Rigidbody::centerOfMassOverride() const {
    if (!centerOfMassSet_) return std::nullopt;
    return centerOfMass_;
}

detail::BodyState* Rigidbody::worldRecord() const {
    return tie_->record;
}

// ---- Settings that need the body rebuilt

void Rigidbody::SetMass(float value) {
    // Bullet treats a mass of zero as a static body, so zero and negative values become 1e-7. A
    // NaN fails the comparison and ends up there too.
    mass_ = value > 1e-7f ? value : 1e-7f;
    if (auto* registry = RegistryOf(*tie_)) registry->BodyMassChanged(*tie_->record);
}

void Rigidbody::SetUseGravity(bool value) {
    // Setting the same value again returns here, so the body is not rebuilt for nothing.
    if (useGravity_ == value) return;
    useGravity_ = value;
    if (auto* registry = RegistryOf(*tie_)) registry->BodyChanged(*tie_->record);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (auto* registry = RegistryOf(*tie_)) registry->BodyChanged(*tie_->record);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints_ = value;
    if (auto* registry = RegistryOf(*tie_)) registry->BodyChanged(*tie_->record);
}

void Rigidbody::SetFreezeRotation(bool value) {
    // Only the bits of FreezeRotation change, so other constraints survive. Passing false clears
    // all of those bits, even ones that were set through SetConstraints.
    const auto rotation = std::uint32_t(RigidbodyConstraints::FreezeRotation);
    SetConstraints(RigidbodyConstraints(value ? std::uint32_t(constraints_) | rotation
                                              : std::uint32_t(constraints_) & ~rotation));
}

// ---- Centre of mass

Vector3 Rigidbody::centerOfMass() const {
    // A chosen centre wins. Without one, the record holds the centre in use while the body is in
    // the world, and outside it the stored vector is the only answer left.
    if (centerOfMassSet_ || InWorld(*tie_) == nullptr) return centerOfMass_;
    return tie_->record->com;
}

void Rigidbody::SetCenterOfMass(Vector3 value) {
    centerOfMass_ = value;
    // Set before the registry is told, so that centerOfMassOverride() already gives the new value
    // if it is read during that call.
    centerOfMassSet_ = true;
    if (auto* registry = RegistryOf(*tie_)) registry->BodyCenterOfMassChanged(*tie_->record);
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMassSet_ = false;
    centerOfMass_ = Vector3::zero;
    if (auto* registry = RegistryOf(*tie_)) registry->BodyChanged(*tie_->record);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // Bullet's body has its origin at the centre of mass, so no conversion is needed. The fallback
    // below rotates the local centre but does not scale it.
    if (const btRigidBody* rigid = InWorld(*tie_)) return FromBt(rigid->getCenterOfMassPosition());
    return transform().position() + transform().rotation() * centerOfMass();
}

// ---- Motion

Vector3 Rigidbody::velocity() const {
    return tie_->Velocity();
}

void Rigidbody::SetVelocity(Vector3 value) {
    SetMotion(*tie_, isKinematic_, &detail::BodyTie::velocity, &btRigidBody::setLinearVelocity, value);
}

Vector3 Rigidbody::angularVelocity() const {
    return tie_->AngularVelocity();
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    SetMotion(*tie_, isKinematic_, &detail::BodyTie::angularVelocity, &btRigidBody::setAngularVelocity,
              value);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // The spin adds the cross product of angular velocity and the arm from the centre of mass.
    // Turning at (0, 0, 2) with no linear velocity, a point (3, 0, 0) from the centre moves at (0,
    // 6, 0).
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::GetRelativePointVelocity(Vector3 localPoint) const {
    return GetPointVelocity(transform().TransformPoint(localPoint));
}

Vector3 Rigidbody::position() const {
    const btRigidBody* rigid = InWorld(*tie_);
    if (rigid == nullptr) return transform().position();
    const btTransform& pose = rigid->getWorldTransform();
    // Takes the rotated centre of mass off again to get the object's own origin. With com (0, 1,
    // 0), no rotation and Bullet's origin at (0, 5, 0), the result is (0, 4, 0).
    return FromBt(pose.getOrigin()) - FromBt(pose.getRotation()) * tie_->record->com;
}

Quaternion Rigidbody::rotation() const {
    const btRigidBody* rigid = InWorld(*tie_);
    // Moving the origin to the centre of mass does not turn the body, so the rotation needs no
    // such correction.
    return rigid != nullptr ? FromBt(rigid->getWorldTransform().getRotation()) : transform().rotation();
}

// ---- Forces

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    btRigidBody* rigid = Pushed(*tie_, isKinematic_, force);
    if (rigid == nullptr) return;
    // Bullet expects a force or an impulse, so a push per unit of mass is multiplied first: an
    // acceleration of (0, 10, 0) on mass 2 becomes a force of (0, 20, 0).
    const btVector3 push = ToBt(PerUnitMass(mode) ? force * mass_ : force);
    // An impulse changes Bullet's velocity during this call, while a force is added to a total
    // that takes effect over the step.
    if (AtOnce(mode))
        rigid->applyCentralImpulse(push);
    else
        rigid->applyCentralForce(push);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    // Uses the rotation of Bullet's body while it is in the world, not that of the transform.
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    btRigidBody* rigid = Pushed(*tie_, isKinematic_, torque);
    if (rigid == nullptr) return;
    // Resistance to turning differs by axis, so the inertia tensor takes the place that mass has
    // in AddForce.
    const btVector3 push = PerUnitMass(mode) ? WorldInertiaTimes(*rigid, ToBt(torque)) : ToBt(torque);
    if (AtOnce(mode))
        rigid->applyTorqueImpulse(push);
    else
        rigid->applyTorque(push);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    btRigidBody* rigid = Pushed(*tie_, isKinematic_, force);
    if (rigid == nullptr) return;
    // Bullet wants the point relative to the centre of mass, in world axes. With the bare world
    // position, the spin would depend on how far the body is from the world's origin. A push at
    // the centre has a zero arm and adds no spin.
    const btVector3 arm = ToBt(position) - rigid->getCenterOfMassPosition();
    const btVector3 push = ToBt(PerUnitMass(mode) ? force * mass_ : force);
    if (AtOnce(mode))
        rigid->applyImpulse(push, arm);
    else
        rigid->applyForce(push, arm);
}

// ---- Sleeping

bool Rigidbody::IsSleeping() const {
    const btRigidBody* rigid = InWorld(*tie_);
    // A kinematic body and one outside the world count as awake.
    return rigid != nullptr && !isKinematic_ && !rigid->isActive();
}

void Rigidbody::Sleep() {
    btRigidBody* rigid = InWorld(*tie_);
    if (rigid == nullptr || isKinematic_) return;
    // The velocities are cleared first, or the body would carry on with its old motion once woken.
    rigid->setLinearVelocity(btVector3(0, 0, 0));
    rigid->setAngularVelocity(btVector3(0, 0, 0));
    rigid->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // Passing true makes Bullet activate the body whatever its collision flags, and restarts the
    // timer that leads to sleep.
    if (btRigidBody* rigid = InWorld(*tie_); rigid != nullptr && !isKinematic_) rigid->activate(true);
}

}  // namespace engine
