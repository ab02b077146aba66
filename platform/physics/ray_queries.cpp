/*
 * Runs rays against Bullet objects and turns the results into RaycastHit values. The queries on a
 * world and on gathered objects share RayCallback, which finds the collider behind each result,
 * applies the filter and keeps either the closest hit or all of them. The query on a single
 * collider uses Bullet's own closest-hit callback and applies no filter. Both ways drop hits at
 * fraction zero and build the result with HitAt.
 */
#include "platform/physics/ray_queries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/compound_body.h"
#include "platform/physics/shape_raycast.h"
#include "platform/physics/world_records.h"

namespace engine::detail {
namespace {

// fraction runs from 0 at from to 1 at to, so a ray 20 long that hits at 0.25 gives a distance of
// 5. The normal must already be in world space.
RaycastHit HitAt(const btVector3& from, const btVector3& to, btScalar fraction, const btVector3& normal,
                 const Collider& collider) {
    RaycastHit hit;
    hit.point = FromBt(from.lerp(to, fraction));
    hit.normal = FromBt(normal.normalized());
    hit.distance = (to - from).length() * fraction;
    hit.collider = Ref<Collider>(const_cast<Collider*>(&collider));
    return hit;
}

// Keeps a reference to the filter, which must therefore outlive the callback.
class RayCallback final : public btCollisionWorld::RayResultCallback {
  public:
    RayCallback(const RayFilter& filter, const btVector3& from, const btVector3& to, bool all)
        : filter_(filter), from_(from), to_(to), all_(all) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    // Stands in for Bullet's group and mask test. Layers and triggers wait for addSingleResult,
    // since one body's compound can hold several colliders and only a hit tells which one was met.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectLink* link = LinkOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return link != nullptr && (filter_.skipBody == nullptr || link->body != filter_.skipBody);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const auto* info = result.m_localShapeInfo;
        // A shape part of -1 marks the index as that of a compound's child. Otherwise it counts
        // triangles and must not be taken for a child, so -1 is passed on.
        const int child = info != nullptr && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
        const Collider* collider = ColliderAt(result.m_collisionObject, child);
        // Returning the unchanged fraction rejects a hit without shortening the ray, so a collider
        // further along can still be found.
        if (collider == nullptr || result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        if (collider->isTrigger() && !filter_.triggers) return m_closestHitFraction;
        // Layer 2 gives bit 4, which a mask of ~4 rejects. The & 31 keeps the shift within the
        // width of the integer.
        if (((1u << (collider->gameObject().layer() & 31)) & static_cast<unsigned>(filter_.layerMask)) == 0)
            return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RaycastHit hit = HitAt(from_, to_, result.m_hitFraction, normal, *collider);
        // When collecting, the fraction stays as it is, so hits behind this one are still
        // reported. They may arrive in any order, which is why RayAll sorts.
        if (all_) {
            hits.push_back(std::move(hit));
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        // hasHit() tests this pointer, so without it TakeClosest would report a miss.
        m_collisionObject = result.m_collisionObject;
        closest = std::move(hit);
        return result.m_hitFraction;
    }

    std::vector<RaycastHit> hits;  // every hit, when asked for all
    RaycastHit closest;

  private:
    const RayFilter& filter_;
    btVector3 from_, to_;
    bool all_;
};

// The closest hit the callback found, if any.
bool TakeClosest(RayCallback& callback, RaycastHit& hit) {
    // A ray that met only rejected colliders counts as a miss too, and hit is then left as the
    // caller had it.
    if (!callback.hasHit()) return false;
    hit = std::move(callback.closest);
    return true;
}

}  // namespace

bool RayClosest(btCollisionWorld& world, Vector3 from, Vector3 to, const RayFilter& filter, RaycastHit& hit) {
    RayCallback callback(filter, ToBt(from), ToBt(to), false);
    RaycastWorld(world, ToBt(from), ToBt(to), callback);
    return TakeClosest(callback, hit);
}

// Only the given objects are tested, so the caller must have gathered everything the ray could
// reach.
bool RayClosestAmong(std::span<btCollisionObject* const> objects, Vector3 from, Vector3 to,
                     const RayFilter& filter, RaycastHit& hit) {
    RayCallback callback(filter, ToBt(from), ToBt(to), false);
    RaycastObjects(objects, ToBt(from), ToBt(to), callback);
    return TakeClosest(callback, hit);
}

std::vector<RaycastHit> RayAll(btCollisionWorld& world, Vector3 from, Vector3 to, const RayFilter& filter) {
    RayCallback callback(filter, ToBt(from), ToBt(to), true);
    RaycastWorld(world, ToBt(from), ToBt(to), callback);
    std::stable_sort(callback.hits.begin(), callback.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // hits is a member of a local object, so a plain return would copy the vector.
    return std::move(callback.hits);
}

bool RayAgainst(const ColliderState& collider, Vector3 from, Vector3 to, RaycastHit& hit) {
    if (!collider.build.shape) return false;
    // A collider has an object of its own or belongs to a body's compound. With neither there is
    // nothing placed to test against.
    const btCollisionObject* owner = collider.object            ? collider.object.get()
                                     : collider.body != nullptr ? collider.body->rigid.get()
                                                                : nullptr;
    if (owner == nullptr) return false;
    const btVector3 start = ToBt(from), end = ToBt(to);
    btCollisionWorld::ClosestRayResultCallback callback(start, end);
    callback.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    // Only this collider's shape is tested, at its own pose, so other colliders of the same body
    // cannot answer.
    RaycastShape(start, end, *owner, *collider.build.shape, ColliderPose(collider), callback);
    // Bullet's callback accepts a hit at the very start of the ray, so that case is dropped here,
    // as RayCallback does.
    if (!callback.hasHit() || callback.m_closestHitFraction <= 0.0f) return false;
    hit = HitAt(start, end, callback.m_closestHitFraction, callback.m_hitNormalWorld, collider.owner);
    return true;
}

}  // namespace engine::detail
