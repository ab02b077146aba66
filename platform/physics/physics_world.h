#pragma once
// Internal: the Bullet world behind the physics components, and its settings. It owns the parts
// that do the work, each of its own file:
//   world_registry.h   the live components' records and their placing in Bullet
//   compound_body.h    a body's compound shape, centre of mass and mass
//   world_step.h       the step (with wheel_step.h for the wheels)
//   contact_tracker.h  contact manifolds -> trigger and collision messages
//   surface_combine.h  friction and bounciness where two colliders touch
//   ray_queries.h      ray queries
// Data flows one way: components -> world (their settings, commands and transforms, going live and
// away), then world -> components after each step (poses, wheel motion, messages). The world reads
// no component's private state and writes a component only through its public setters.
//
// The world is made on first use and is process state (process_state.h): Engine::Reset drops it, so
// each test starts from a fresh Bullet state (which a determinism check needs). Bullet's
// process-wide callbacks are left alone.

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/core/math/vector3.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/surface_combine.h"
#include "platform/physics/world_registry.h"
#include "platform/physics/world_step.h"

namespace engine::detail {

class PhysicsWorld {
  public:
    static PhysicsWorld& Instance();
    static PhysicsWorld* Existing();
    // The existing world's registry, if there is a world.
    static WorldRegistry* Registry();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    WorldRegistry& registry() { return registry_; }
    btDiscreteDynamicsWorld& bullet() { return world_; }
    void SetGravity(Vector3 gravity);
    void Step(float dt) { step_.Step(dt); }

  private:
    btDefaultCollisionConfiguration config_;
    SurfaceDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::unique_ptr<btOverlapFilterCallback> filter_;
    ContactTracker contacts_{dispatcher_};
    WorldRegistry registry_{world_, contacts_};
    WorldStep step_{world_, registry_, contacts_};
};

}  // namespace engine::detail
