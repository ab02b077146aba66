#pragma once
// Internal: the live physics components and their Bullet objects. Components report going live,
// changing and going away (components -> world); the registry keeps a record of each live one
// (world_records.h) and places them lazily in Refresh, before every step and query, so a burst of
// changes costs one rebuild. Placing decides each collider's role from the nearest live Rigidbody
// at or above it: with none it is a static object of its own; with one it is a child of the body's
// compound, or, being a trigger, an object riding on the body, or a wheel of the body. A collider
// that leaves, or whose kind or shape changes, first sends the exits of the pairs it held.
//
// When the world goes, every component leaves it as by going away, without messages: bodies keep
// their velocities and wheels leave the ground.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/world_records.h"

namespace engine::detail {

class ContactTracker;

class WorldRegistry {
  public:
    WorldRegistry(btDynamicsWorld& world, ContactTracker& contacts);
    ~WorldRegistry();
    WorldRegistry(const WorldRegistry&) = delete;
    WorldRegistry& operator=(const WorldRegistry&) = delete;

    // From the components. Going live hands over the component's tie, which points at the
    // component's record until it goes away or the world goes.
    void BodyLive(Rigidbody& body, BodyTie& tie);
    void BodyGone(BodyState& body);
    void BodyChanged(BodyState& body);  // kind, constraints, gravity, computed centre: rebuild
    void BodyMassChanged(BodyState& body);
    void BodyCenterOfMassChanged(BodyState& body);
    void ColliderLive(Collider& collider, ColliderTie& tie);
    void ColliderGone(ColliderState& collider);
    void ColliderChanged(ColliderState& collider);
    // From the step: a static collider's scale changed; its shape is made again at the next Refresh.
    void ColliderRescaled(ColliderState& collider);

    // Places what changed since the last call.
    void Refresh();

    // The records, in the order their components went live.
    const std::vector<std::unique_ptr<BodyState>>& bodies() const { return bodies_; }
    const std::vector<std::unique_ptr<ColliderState>>& colliders() const { return colliders_; }

  private:
    void Place(ColliderState& collider);
    void Unplace(ColliderState& collider);
    void RemoveBody(BodyState& body);

    btDynamicsWorld& world_;
    ContactTracker& contacts_;
    std::vector<std::unique_ptr<ColliderState>> colliders_;
    std::vector<std::unique_ptr<BodyState>> bodies_;
    bool dirty_ = false;
};

}  // namespace engine::detail
