#include "platform/physics/rigidbody.h"

#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world.h"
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

btVector3 WorldInertiaTimes(const btRigidBody& rigid, const btVector3& angular) {
    const btMatrix3x3& invInertia = rigid.getInvInertiaTensorWorld();
    return invInertia.determinant() != 0.0f ? invInertia.inverse() * angular : btVector3(0, 0, 0);
}

}  // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>()) {
}

Rigidbody::Rigidbody(const Rigidbody& other) = default;

Rigidbody::~Rigidbody() {
    if (state_->live)
        if (auto* world = detail::PhysicsWorld::Existing()) world->BodyGone(*this);
}

void Rigidbody::OnEnable() {
    detail::PhysicsWorld::Instance().BodyLive(*this);
}

void Rigidbody::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->BodyGone(*this);
}

// ---- Settings that need the body rebuilt

void Rigidbody::SetMass(float value) {
    mass_ = value > 1e-7f ? value : 1e-7f;
    if (state_->inWorld && !isKinematic_) {
        btVector3 inertia(1, 1, 1);
        state_->shape->calculateLocalInertia(mass_, inertia);
        if (dynamic_cast<btEmptyShape*>(state_->shape.get()) != nullptr)
            inertia = btVector3(1, 1, 1) * (0.1f * mass_);
        state_->rigid->setMassProps(mass_, inertia);
        state_->rigid->updateInertiaTensor();
    }
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity_ == value) return;
    useGravity_ = value;
    if (auto* world = detail::PhysicsWorld::Existing()) world->BodyChanged(*this);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    if (state_->inWorld) {
        // Stay where the step last put the body, whatever the transform has been told since.
        state_->velocity = value ? Vector3::zero : velocity();
        state_->angularVelocity = value ? Vector3::zero : angularVelocity();
    }
    isKinematic_ = value;
    if (auto* world = detail::PhysicsWorld::Existing()) world->BodyChanged(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints_ = value;
    if (auto* world = detail::PhysicsWorld::Existing()) world->BodyChanged(*this);
}

void Rigidbody::SetFreezeRotation(bool value) {
    const auto rotation = std::uint32_t(RigidbodyConstraints::FreezeRotation);
    SetConstraints(RigidbodyConstraints(value ? std::uint32_t(constraints_) | rotation
                                              : std::uint32_t(constraints_) & ~rotation));
}

// ---- Centre of mass

Vector3 Rigidbody::centerOfMass() const {
    if (centerOfMassSet_ || !state_->inWorld) return centerOfMass_;
    return state_->com;
}

void Rigidbody::SetCenterOfMass(Vector3 value) {
    centerOfMass_ = value;
    centerOfMassSet_ = true;
    if (auto* world = detail::PhysicsWorld::Existing()) world->BodyCenterOfMassChanged(*this);
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMassSet_ = false;
    centerOfMass_ = Vector3::zero;
    if (auto* world = detail::PhysicsWorld::Existing()) world->BodyChanged(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (state_->inWorld) return FromBt(state_->rigid->getCenterOfMassPosition());
    return transform().position() + transform().rotation() * centerOfMass();
}

// ---- Motion

Vector3 Rigidbody::velocity() const {
    return state_->Velocity();
}

void Rigidbody::SetVelocity(Vector3 value) {
    state_->velocity = value;
    if (state_->inWorld && !isKinematic_) {
        state_->rigid->setLinearVelocity(ToBt(value));
        if (value.sqrMagnitude() > 0.0f) state_->rigid->activate();
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return state_->AngularVelocity();
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    state_->angularVelocity = value;
    if (state_->inWorld && !isKinematic_) {
        state_->rigid->setAngularVelocity(ToBt(value));
        if (value.sqrMagnitude() > 0.0f) state_->rigid->activate();
    }
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::GetRelativePointVelocity(Vector3 localPoint) const {
    return GetPointVelocity(transform().TransformPoint(localPoint));
}

Vector3 Rigidbody::position() const {
    if (!state_->inWorld) return transform().position();
    const btTransform& pose = state_->rigid->getWorldTransform();
    return FromBt(pose.getOrigin()) - FromBt(pose.getRotation()) * state_->com;
}

Quaternion Rigidbody::rotation() const {
    return state_->inWorld ? FromBt(state_->rigid->getWorldTransform().getRotation())
                           : transform().rotation();
}

// ---- Forces

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!state_->inWorld || isKinematic_ || force.sqrMagnitude() == 0.0f) return;
    btRigidBody& rigid = *state_->rigid;
    rigid.activate();
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            rigid.applyCentralForce(ToBt(force * mass_));
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            rigid.applyCentralImpulse(ToBt(force * mass_));
            break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!state_->inWorld || isKinematic_ || torque.sqrMagnitude() == 0.0f) return;
    btRigidBody& rigid = *state_->rigid;
    rigid.activate();
    switch (mode) {
        case ForceMode::Force:
            rigid.applyTorque(ToBt(torque));
            break;
        case ForceMode::Acceleration:
            rigid.applyTorque(WorldInertiaTimes(rigid, ToBt(torque)));
            break;
        case ForceMode::Impulse:
            rigid.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            rigid.applyTorqueImpulse(WorldInertiaTimes(rigid, ToBt(torque)));
            break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!state_->inWorld || isKinematic_ || force.sqrMagnitude() == 0.0f) return;
    btRigidBody& rigid = *state_->rigid;
    rigid.activate();
    const btVector3 arm = ToBt(position) - rigid.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            rigid.applyForce(ToBt(force), arm);
            break;
        case ForceMode::Acceleration:
            rigid.applyForce(ToBt(force * mass_), arm);
            break;
        case ForceMode::Impulse:
            rigid.applyImpulse(ToBt(force), arm);
            break;
        case ForceMode::VelocityChange:
            rigid.applyImpulse(ToBt(force * mass_), arm);
            break;
    }
}

// ---- Sleeping

bool Rigidbody::IsSleeping() const {
    return state_->inWorld && !isKinematic_ && !state_->rigid->isActive();
}

void Rigidbody::Sleep() {
    if (!state_->inWorld || isKinematic_) return;
    state_->rigid->setLinearVelocity(btVector3(0, 0, 0));
    state_->rigid->setAngularVelocity(btVector3(0, 0, 0));
    state_->rigid->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (state_->inWorld && !isKinematic_) state_->rigid->activate(true);
}

}  // namespace engine
