#pragma once
// Internal: a body's wheels in one Bullet tick, before Bullet integrates (wheel_collider.h has the
// model). Each wheel casts its ray, then its suspension, spin and tyre forces act on the body and on
// the moving body below it, if any; last, the wheels whose brakes hold them still share the holding
// of the whole body (wheel_holding.h). Reads the wheels' and the body's settings and commands
// (components -> world), pushes Bullet's bodies, and leaves each wheel its new motion
// (world -> wheels, through WheelCollider::SetMotion).

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/core/math/quaternion.h"
#include "platform/core/math/vector3.h"
#include "platform/physics/wheel_holding.h"

namespace engine::detail {

struct BodyState;

class WheelStep {
  public:
    void Simulate(btCollisionWorld& world, BodyState& body, float dt);

  private:
    // A wheel's ray origin (its centre at full compression) and its object's rotation, for one tick.
    struct Pose {
        Vector3 origin;
        Quaternion rotation;
    };

    void ApplyHolding(btRigidBody& rigid, float dt);  // shared among the held wheels Simulate found

    // Kept from body to body to spare allocations.
    std::vector<float> scratch_;  // the wheels' positions and shares
    std::vector<Pose> poses_;
    std::vector<btCollisionObject*> rayObjects_;
    std::vector<HeldContact> held_;
    std::vector<btRigidBody*> heldGrounds_;  // the moving body under each held wheel, or null
};

}  // namespace engine::detail
