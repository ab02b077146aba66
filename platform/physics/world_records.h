#pragma once
// Internal: the physics world's records of the components it holds, and the ties that join each
// component to its record. The registry (world_registry.h) makes a record when a component goes live
// and drops it when the component leaves or the world goes; only the world writes a record. A
// component holds a tie: its record while it is live, which it reads through (and through which it
// commands Bullet's body), and what must outlive its stay in the world (a body's velocities).
// Nothing of a component is reached but its public interface: settings and commands flow from the
// components into the records, and what the world finds flows back through the components' own
// setters (transforms, wheel motion) after the step.
//
// Every Bullet collision object carries an ObjectLink in its user pointer: the record of the body it
// belongs to and, for objects of their own (static colliders, triggers riding on a body), the
// collider. Compound children are found by their child index in the body's `children`.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math/vector3.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/shape_build.h"

namespace engine {
class Collider;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace engine::detail {

struct BodyState;
struct ColliderState;

struct ObjectLink {
    BodyState* body = nullptr;
    Collider* collider = nullptr;
};

// A collider's tie: a copy is outside the world.
struct ColliderTie {
    ColliderTie() = default;
    ColliderTie(const ColliderTie&) {}
    ColliderTie& operator=(const ColliderTie&) = delete;

    ColliderState* record = nullptr;  // while live
};

// A body's tie: a copy is outside the world, moving as the original moves now.
struct BodyTie {
    BodyTie() = default;
    BodyTie(const BodyTie& other) : velocity(other.Velocity()), angularVelocity(other.AngularVelocity()) {}
    BodyTie& operator=(const BodyTie&) = delete;

    // The body's velocities now: Bullet's while it is in the world.
    Vector3 Velocity() const;
    Vector3 AngularVelocity() const;
    // Bullet's velocities kept for when the body is out of the world.
    void KeepVelocities() {
        velocity = Velocity();
        angularVelocity = AngularVelocity();
    }

    BodyState* record = nullptr;  // while live
    Vector3 velocity;             // while outside the world; Bullet's body has them inside
    Vector3 angularVelocity;
};

enum class ColliderRole { None, Static, Child, Rider, Wheel };

struct ColliderState {
    ColliderState(Collider& owner, ColliderTie& tie, WheelCollider* wheel)
        : owner(owner), tie(tie), wheel(wheel) {}

    Collider& owner;
    ColliderTie& tie;
    WheelCollider* const wheel;  // the owner, when it is a wheel
    ColliderRole placement = ColliderRole::None;
    bool shapeDirty = true;
    ShapeBuild build;
    std::unique_ptr<btCollisionObject> object;  // Static and Rider
    ObjectLink link;
    BodyState* body = nullptr;                          // Child, Rider, Wheel
    btTransform inObject = btTransform::getIdentity();  // pose relative to the body's object
    std::uint64_t seenVersion = ~0ull;
    Vector3 builtScale;
};

struct BodyState {
    BodyState(Rigidbody& owner, BodyTie& tie) : owner(owner), tie(tie) { link.body = this; }

    Rigidbody& owner;
    BodyTie& tie;
    bool needsBuild = true;
    bool inWorld = false;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCollisionShape> shape;
    ObjectLink link;
    std::vector<ColliderState*> children;  // by compound child index; null once a child has left
    std::vector<ColliderState*> riders;
    std::vector<WheelCollider*> wheels;
    Vector3 com;  // in use, object frame
    std::uint64_t seenVersion = ~0ull;
    btVector3 stepLinear{0, 0, 0};  // velocities as the current step began
    btVector3 stepAngular{0, 0, 0};
};

inline Vector3 BodyTie::Velocity() const {
    return record != nullptr && record->inWorld ? FromBt(record->rigid->getLinearVelocity()) : velocity;
}
inline Vector3 BodyTie::AngularVelocity() const {
    return record != nullptr && record->inWorld ? FromBt(record->rigid->getAngularVelocity())
                                                : angularVelocity;
}

inline const ObjectLink* LinkOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<const ObjectLink*>(object->getUserPointer()) : nullptr;
}

// The collider a Bullet object (and, for a body's compound, its child) stands for, if any.
inline Collider* ColliderAt(const btCollisionObject* object, int childIndex) {
    const ObjectLink* link = LinkOf(object);
    if (link == nullptr) return nullptr;
    if (link->collider != nullptr) return link->collider;
    if (link->body == nullptr) return nullptr;
    const auto& children = link->body->children;
    if (childIndex < 0 || childIndex >= static_cast<int>(children.size())) return nullptr;
    const ColliderState* child = children[static_cast<std::size_t>(childIndex)];
    return child != nullptr ? &child->owner : nullptr;
}

}  // namespace engine::detail
