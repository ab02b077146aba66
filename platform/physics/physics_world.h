#pragma once
// Internal: the Bullet world behind the physics components, and the one place that adds, moves and
// removes Bullet objects. Components report going live, changing and going away; the world
// places them lazily (Refresh, before every step and query), so a burst of changes costs one
// rebuild. Data flows one way per step: transforms -> bodies (teleports, kinematic and static
// moves), Bullet steps with wheel forces applied inside the step, bodies -> transforms, then the
// contact tracker turns Bullet's contact manifolds into messages.
//
// Every Bullet collision object carries an ObjectLink in its user pointer: the body it belongs to
// and, for objects of their own (static colliders, triggers riding on a body), the collider.
// Compound children are found by their child index in the body's `children`.
//
// The world is made on first use and is process state (process_state.h): Engine::Reset drops it, so
// each test starts from a fresh Bullet state (which a determinism check needs).

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/math/quaternion.h"
#include "platform/core/math/vector3.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/wheel_holding.h"

namespace engine {
class Collider;
class PhysicMaterial;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace engine::detail {

// A collider's shape for Bullet, in its object's frame at its world scale.
struct ShapeBuild {
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<const void> data;  // arrays the shape reads from
    Vector3 offset;                    // of the shape from the object's origin, world units
};

struct ObjectLink {
    Rigidbody* body = nullptr;
    Collider* collider = nullptr;
};

enum class ColliderRole { None, Static, Child, Rider, Wheel };

struct ColliderState {
    ColliderState() = default;
    // A copied collider's state is a new one: outside the world.
    ColliderState(const ColliderState&) : ColliderState() {}
    ColliderState& operator=(const ColliderState&) = delete;

    ColliderRole placement = ColliderRole::None;
    bool live = false;
    bool shapeDirty = true;
    ShapeBuild build;
    std::unique_ptr<btCollisionObject> object;  // Static and Rider
    ObjectLink link;
    Rigidbody* body = nullptr;  // Child, Rider, Wheel
    int childIndex = -1;
    btTransform inObject = btTransform::getIdentity();  // pose relative to the body's object
    std::uint64_t seenVersion = ~0ull;
    Vector3 builtScale;
};

// A wheel's ray origin (its centre at full compression) and its object's rotation, for one step.
struct WheelPose {
    Vector3 origin;
    Quaternion rotation;
};

struct BodyState {
    BodyState() = default;
    // A copied body's state: outside the world, moving as the original moves now.
    BodyState(const BodyState& other)
        : velocity(other.Velocity()), angularVelocity(other.AngularVelocity()) {}
    BodyState& operator=(const BodyState&) = delete;

    // The body's velocities now: Bullet's while it is in the world.
    Vector3 Velocity() const { return inWorld ? FromBt(rigid->getLinearVelocity()) : velocity; }
    Vector3 AngularVelocity() const {
        return inWorld ? FromBt(rigid->getAngularVelocity()) : angularVelocity;
    }

    Vector3 velocity;  // while outside the world; Bullet's body has them inside
    Vector3 angularVelocity;
    bool live = false;
    bool needsBuild = true;
    bool inWorld = false;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCollisionShape> shape;
    ObjectLink link;
    std::vector<Collider*> children;  // by compound child index; null once a child has left
    std::vector<Collider*> riders;
    std::vector<WheelCollider*> wheels;
    std::vector<float> wheelScratch;    // the wheels' positions and shares, kept to spare allocations
    std::vector<WheelPose> wheelPoses;  // likewise
    Vector3 com;                        // in use, object frame
    std::uint64_t seenVersion = ~0ull;
    btVector3 stepLinear{0, 0, 0};  // velocities as the current step began
    btVector3 stepAngular{0, 0, 0};
};

struct RayFilter {
    int layerMask = ~0;
    bool triggers = true;
    const Rigidbody* skipBody = nullptr;
};

class PhysicsWorld {
  public:
    static PhysicsWorld& Instance();
    static PhysicsWorld* Existing();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // From the components
    void ColliderLive(Collider& collider);
    void ColliderGone(Collider& collider);
    void ColliderChanged(Collider& collider);
    void BodyLive(Rigidbody& body);
    void BodyGone(Rigidbody& body);
    void BodyChanged(Rigidbody& body);  // kind, mass, constraints, gravity: rebuild
    void BodyCenterOfMassChanged(Rigidbody& body);

    // Places what changed since the last call.
    void Refresh();
    void Step(float dt);

    // Queries (after Refresh)
    bool RayClosest(Vector3 from, Vector3 to, const RayFilter& filter, RaycastHit& hit);
    // RayClosest against objects gathered beforehand for rays in their box (shape_raycast.h).
    bool RayClosestAmong(std::span<btCollisionObject* const> objects, Vector3 from, Vector3 to,
                         const RayFilter& filter, RaycastHit& hit);
    std::vector<RaycastHit> RayAll(Vector3 from, Vector3 to, const RayFilter& filter);
    bool RayAgainst(const Collider& collider, Vector3 from, Vector3 to, RaycastHit& hit);

    // For the tracker and the wheels
    static Collider* ResolveCollider(const btCollisionObject* object, int childIndex);
    static const PhysicMaterial& SurfaceOf(const Collider& collider);
    static const BodyState& StateOf(const Rigidbody& body);
    btDiscreteDynamicsWorld& bullet() { return world_; }
    // The pose Bullet has for the collider (placed colliders only).
    static btTransform ColliderWorldTransform(const Collider& collider);

  private:
    static void PreTick(btDynamicsWorld* world, btScalar dt);
    static void PostTick(btDynamicsWorld* world, btScalar dt);

    void Place(Collider& collider);
    void Unplace(Collider& collider);
    void BuildBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void SyncTransforms();
    void WriteBack();
    void SimulateWheels(Rigidbody& body, float dt);
    void ApplyHolding(btRigidBody& rigid, float dt);  // shared among the held wheels SimulateWheels found

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<Collider*> colliders_;  // live, in the order they went live
    std::vector<Rigidbody*> bodies_;
    bool dirty_ = false;
    ContactTracker contacts_;
    std::vector<btCollisionObject*> wheelRayObjects_;  // reused by every body's wheels
    std::vector<HeldContact> heldContacts_;            // likewise: a body's held wheels
    std::vector<btRigidBody*> heldGrounds_;            // and the moving body under each, or null
};

}  // namespace engine::detail
