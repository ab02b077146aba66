/*
 * Lets Bullet run its collision pass, then overwrites friction and restitution on the contact
 * points.
 */
#include "platform/physics/surface_combine.h"

#include "platform/physics/collider.h"
#include "platform/physics/world_records.h"

namespace engine::detail {

// Friction of 0.6 and 0.2 gives 0.4.
CombinedSurface Combine(const PhysicMaterial& a, const PhysicMaterial& b) {
    return {0.5f * (a.dynamicFriction + b.dynamicFriction), 0.5f * (a.bounciness + b.bounciness)};
}

void SurfaceDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                  btDispatcher* dispatcher) {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    // Goes over all the dispatcher's manifolds, so points kept from earlier steps also follow a
    // changed surface.
    for (int m = 0; m < getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            btManifoldPoint& point = manifold.getContactPoint(p);
            // The point's index tells which collider of a compound body was touched.
            const Collider* a = ColliderAt(manifold.getBody0(), point.m_index0);
            const Collider* b = ColliderAt(manifold.getBody1(), point.m_index1);
            // Without a collider on both sides the point keeps Bullet's own values.
            if (a == nullptr || b == nullptr) continue;
            const CombinedSurface combined = Combine(a->surface(), b->surface());
            point.m_combinedFriction = combined.friction;
            point.m_combinedRestitution = combined.bounciness;
        }
    }
}

}  // namespace engine::detail
