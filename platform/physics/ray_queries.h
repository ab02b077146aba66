#pragma once
// Internal: ray queries on a world's objects, for Physics::Raycast and RaycastAll, Collider::Raycast
// and the wheels. They read what is placed in Bullet (the caller refreshes the registry first) and
// change nothing. A ray that starts inside a collider does not see it; back faces of meshes are not
// hit. Hits name the collider, which scripts reach the body and transform through.

#include <btBulletCollisionCommon.h>

#include <span>
#include <vector>

#include "platform/core/math/vector3.h"
#include "platform/physics/raycast_hit.h"

namespace engine::detail {

struct BodyState;
struct ColliderState;

struct RayFilter {
    int layerMask = ~0;
    bool triggers = true;
    const BodyState* skipBody = nullptr;
};

bool RayClosest(btCollisionWorld& world, Vector3 from, Vector3 to, const RayFilter& filter, RaycastHit& hit);
// RayClosest against objects gathered beforehand for rays in their box (shape_raycast.h).
bool RayClosestAmong(std::span<btCollisionObject* const> objects, Vector3 from, Vector3 to,
                     const RayFilter& filter, RaycastHit& hit);
// Every hit, nearest first.
std::vector<RaycastHit> RayAll(btCollisionWorld& world, Vector3 from, Vector3 to, const RayFilter& filter);
// The closest hit on one placed collider alone, triggers and layers included.
bool RayAgainst(const ColliderState& collider, Vector3 from, Vector3 to, RaycastHit& hit);

}  // namespace engine::detail
