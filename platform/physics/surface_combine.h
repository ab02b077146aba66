#pragma once
// Internal: friction and bounciness where two colliders touch, combined from their surfaces as
// PhysicMaterial documents: the averages of the two. Each world combines for itself: its collision
// dispatcher, once the collision pass has made or refreshed the contact points and before the solver
// reads them, sets every point's combined values from the colliders it joins. Bullet's own combine
// (the product of two objects' values, or process-wide callbacks) is not used, so no world and no
// other user of Bullet in the process sees another's rule.

#include <btBulletCollisionCommon.h>

namespace engine {
class PhysicMaterial;
}

namespace engine::detail {

struct CombinedSurface {
    float friction = 0.0f;
    float bounciness = 0.0f;
};
CombinedSurface Combine(const PhysicMaterial& a, const PhysicMaterial& b);

class SurfaceDispatcher final : public btCollisionDispatcher {
  public:
    using btCollisionDispatcher::btCollisionDispatcher;

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
};

}  // namespace engine::detail
