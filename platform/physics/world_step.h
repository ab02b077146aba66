#pragma once
// Internal: one physics step of the world. Data flows one way through it: transforms -> bodies
// (teleports, kinematic and static moves, then the registry places what changed), Bullet steps, and
// inside each of its ticks the bodies' drag, their riders' poses and their wheels act before
// Bullet integrates and the angular speed cap after; then bodies -> transforms for every awake
// dynamic body, and last the contact tracker turns Bullet's contact manifolds into messages. Scripts
// run only in that last part, when the world and the transforms agree.

#include <btBulletDynamicsCommon.h>

#include "platform/physics/wheel_step.h"

namespace engine::detail {

class ContactTracker;
class WorldRegistry;

class WorldStep {
  public:
    // Becomes the world's tick callbacks; made and dropped with the world.
    WorldStep(btDiscreteDynamicsWorld& world, WorldRegistry& registry, ContactTracker& contacts);
    WorldStep(const WorldStep&) = delete;
    WorldStep& operator=(const WorldStep&) = delete;

    void Step(float dt);

  private:
    static void PreTick(btDynamicsWorld* world, btScalar dt);
    static void PostTick(btDynamicsWorld* world, btScalar dt);

    void SyncTransforms();
    void WriteBack();

    btDiscreteDynamicsWorld& world_;
    WorldRegistry& registry_;
    ContactTracker& contacts_;
    WheelStep wheels_;
};

}  // namespace engine::detail
