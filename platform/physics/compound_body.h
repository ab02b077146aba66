#pragma once
// Internal: a rigid body's Bullet side, made from its record. The colliders that move with a body as
// its children form one compound shape about the centre of mass: the one set on the Rigidbody, or
// the volume-weighted middle of the children's bounds. Bullet's body sits at the centre of mass;
// the object's origin is `com` behind it in the object's rotated frame, and ObjectFrame turns one
// into the other. Reads the Rigidbody's settings (components -> world); writes the record and Bullet.

#include <btBulletDynamicsCommon.h>

#include "platform/core/transform.h"
#include "platform/physics/world_records.h"

namespace engine::detail {

inline btTransform PoseOf(const Transform& transform) {
    return ToBt(transform.position(), transform.rotation());
}
inline btTransform Shift(Vector3 offset) {
    return btTransform(btQuaternion::getIdentity(), ToBt(offset));
}

// The body's object as Bullet has it placed.
btTransform ObjectFrame(const BodyState& body);
// The pose Bullet has for the collider (placed colliders; the transform's for the others).
btTransform ColliderPose(const ColliderState& collider);

// (Re)builds the body from its children and settings and puts it into the world, moving as it did.
void BuildBody(btDynamicsWorld& world, BodyState& body);
// Takes the body out of the world, keeping its velocities in its tie.
void TakeOut(btDynamicsWorld& world, BodyState& body);
// After the centre of mass was set: the object stays where it is; the children and the body's
// frame shift instead.
void MoveCenterOfMass(BodyState& body);
// After the mass changed, for a dynamic body in the world.
void UpdateMass(BodyState& body);

}  // namespace engine::detail
