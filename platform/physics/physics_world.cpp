#include "platform/physics/physics_world.h"

#include "platform/core/process_state.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_records.h"

namespace engine::detail {
namespace {

std::unique_ptr<PhysicsWorld>& Slot() {
    static ProcessState<std::unique_ptr<PhysicsWorld>> world("physics world");
    return *world;
}

bool IsDynamic(const BodyState* body) {
    return body != nullptr && !body->owner.isKinematic();
}

// Pairs Bullet should look at: never a body with its own triggers; static or kinematic against
// static or kinematic only when a trigger with a body is involved (nothing else can report).
class OverlapFilter final : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const ObjectLink* a = LinkOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
        const ObjectLink* b = LinkOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
        if (a == nullptr || b == nullptr) return false;
        if (a->body != nullptr && a->body == b->body) return false;
        if (IsDynamic(a->body) || IsDynamic(b->body)) return true;
        const bool triggerA = a->collider != nullptr && a->collider->isTrigger();
        const bool triggerB = b->collider != nullptr && b->collider->isTrigger();
        return (triggerA || triggerB) && (a->body != nullptr || b->body != nullptr);
    }
};

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<PhysicsWorld>();
    return *slot;
}

PhysicsWorld* PhysicsWorld::Existing() {
    return Slot().get();
}

WorldRegistry* PhysicsWorld::Registry() {
    PhysicsWorld* world = Existing();
    return world != nullptr ? &world->registry_ : nullptr;
}

PhysicsWorld::PhysicsWorld() : filter_(std::make_unique<OverlapFilter>()) {
    world_.getPairCache()->setOverlapFilterCallback(filter_.get());
    world_.setGravity(ToBt(PhysicsSettings::Current().gravity));
    world_.setForceUpdateAllAabbs(false);
}

// The registry, going first, takes every component out; no message goes out for it.
PhysicsWorld::~PhysicsWorld() {
    contacts_.Clear();
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    world_.setGravity(ToBt(gravity));
}

}  // namespace engine::detail
