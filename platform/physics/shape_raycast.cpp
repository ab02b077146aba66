/*
 * Finds the objects a ray may touch, then tests their shapes one by one. RaycastWorld gathers a
 * short ray's objects with CollectObjects and tests them in RaycastObjects, while a longer ray
 * goes through BroadphaseRay. Both paths end in Cast, as does RaycastShape. Cast picks the test by
 * shape type and calls itself for the children of a compound, with the callback wrapped in an
 * AsChild. What the tests share is the callback's closest fraction: once a hit has lowered it,
 * farther hits are no longer reported, so the objects can come in any order.
 */
#include "platform/physics/shape_raycast.h"

#include "platform/physics/terrain_shape.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <optional>
#include <utility>

namespace engine::detail {
namespace {

using RayResult = btCollisionWorld::RayResultCallback;

// The fraction runs along from -> to, 0 at the start and 1 at the end. The normal is in the box's
// own frame, so the caller has to rotate it.
struct SlabHit {
    btScalar fraction;
    btVector3 normal;  // of the face entered, outward
};

// Where from -> to enters the box of half extents `half` about the origin; nothing when it misses,
// or starts inside, or the box lies behind it.
std::optional<SlabHit> EnterBox(const btVector3& from, const btVector3& to, const btVector3& half) {
    // Each axis gives the span of fractions in which the ray is between that pair of faces, and
    // the ray is in the box where all three spans overlap. With half extent 1 on x, a ray from x =
    // -3 to x = 1 has along = 4, near = 0.5 and far = 1, so it enters at 0.5 through the face with
    // normal -1.
    const btVector3 along = to - from;
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces never crosses them: it is either outside for its whole
        // length or not limited by this axis. Handling it here also avoids dividing by zero.
        if (along[axis] == btScalar(0)) {
            if (btFabs(from[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        btScalar near = (-half[axis] - from[axis]) / along[axis];
        btScalar far = (half[axis] - from[axis]) / along[axis];
        // Travelling towards the negative side meets the positive face first, which leaves the two
        // fractions in reverse order.
        if (near > far) std::swap(near, far);
        if (near > enter) {
            // The latest entry is the real one, since the ray must be inside all three spans at
            // once. Its axis is kept for the normal; on a tie the lower axis stays.
            enter = near;
            face = axis;
        }
        exit = btMin(exit, far);
        if (enter > exit) return std::nullopt;
    }
    // A negative entry means a start inside the box or a box behind the ray, and one above 1 a box
    // past its end. No face was met if the ray has no length.
    if (face < 0 || enter < btScalar(0) || enter > btScalar(1)) return std::nullopt;
    btVector3 normal(0, 0, 0);
    normal[face] = along[face] > btScalar(0) ? btScalar(-1) : btScalar(1);
    return SlabHit{enter, normal};
}

// Hands a compound child's hits on as that child's, keeping the parent's closest fraction.
class AsChild final : public RayResult {
  public:
    // Starts from the parent's filter, flags and closest fraction, so a hit found in an earlier
    // child already limits the test of this one.
    AsChild(RayResult& parent, int child) : parent_(parent) {
        m_closestHitFraction = parent.m_closestHitFraction;
        m_collisionFilterGroup = parent.m_collisionFilterGroup;
        m_collisionFilterMask = parent.m_collisionFilterMask;
        m_flags = parent.m_flags;
        info_.m_shapePart = -1;
        info_.m_triangleIndex = child;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return parent_.needsCollision(proxy); }

    // The shape info is replaced before the hit goes on, so whatever the inner test filled in is
    // dropped. With compounds inside compounds each wrapper does this in turn from the inside out,
    // and the callback sees the child index of the outermost one.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        result.m_localShapeInfo = &info_;
        const btScalar closest = parent_.addSingleResult(result, normalInWorldSpace);
        // The parent decides whether a hit shortens the ray. Its answer is copied back because the
        // running test reads this object's fraction, not the parent's.
        m_closestHitFraction = parent_.m_closestHitFraction;
        return closest;
    }

  private:
    RayResult& parent_;
    btCollisionWorld::LocalShapeInfo info_{};
};

// The ray is in world space and `pose` places the shape there. The object is only named in the
// results; its own shape and transform are not read here, which lets a child be tested at its own
// pose.
void Cast(const btVector3& from, const btVector3& to, const btCollisionObject& object,
          const btCollisionShape& shape, const btTransform& pose, RayResult& callback) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            // The ray is moved into the box's frame rather than the box into the world. A rigid
            // transform keeps fractions along the ray, so only the normal has to be turned back.
            const auto hit = EnterBox(pose.invXform(from), pose.invXform(to),
                                      static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
            if (!hit || hit->fraction >= callback.m_closestHitFraction) return;
            btCollisionWorld::LocalRayResult result(&object, nullptr, pose.getBasis() * hit->normal,
                                                    hit->fraction);
            callback.addSingleResult(result, true);
            return;
        }
        case COMPOUND_SHAPE_PROXYTYPE: {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            // Bounds of the whole ray, used to pass over children it cannot reach before their
            // costlier shape test.
            btVector3 rayLow = from, rayHigh = from;
            rayLow.setMin(to);
            rayHigh.setMax(to);
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                const btCollisionShape& child = *compound.getChildShape(i);
                const btTransform childPose = pose * compound.getChildTransform(i);
                btVector3 low, high;
                child.getAabb(childPose, low, high);
                if (!TestAabbAgainstAabb2(rayLow, rayHigh, low, high)) continue;
                // A new wrapper for each child, as it carries that child's index and takes up the
                // closest fraction left by those before it.
                AsChild asChild(callback, i);
                Cast(from, to, object, child, childPose, asChild);
            }
            return;
        }
        case TERRAIN_SHAPE_PROXYTYPE:
            // The type number alone does not prove the class, so a shape of this type that is not
            // a TerrainShape falls through to Bullet's test.
            if (const auto* terrain = dynamic_cast<const TerrainShape*>(&shape)) {
                const bool frontOnly =
                    (callback.m_flags & btTriangleRaycastCallback::kF_FilterBackfaces) != 0;
                const auto hit = terrain->Raycast(pose.invXform(from), pose.invXform(to),
                                                  callback.m_closestHitFraction, frontOnly);
                // A miss is final: the terrain's own walk has answered, and Bullet is not asked
                // again.
                if (!hit) return;
                btCollisionWorld::LocalRayResult result(&object, nullptr, pose.getBasis() * hit->normal,
                                                        hit->fraction);
                callback.addSingleResult(result, true);
                return;
            }
            [[fallthrough]];
        default: {
            // Bullet takes the ends of the ray as transforms, of which only the origins matter
            // here.
            btTransform rayFrom = btTransform::getIdentity(), rayTo = btTransform::getIdentity();
            rayFrom.setOrigin(from);
            rayTo.setOrigin(to);
            btCollisionWorld::rayTestSingle(rayFrom, rayTo, const_cast<btCollisionObject*>(&object), &shape,
                                            pose, callback);
        }
    }
}

// The broadphase walk of btCollisionWorld::rayTest, with our shape test in place of Bullet's.
class BroadphaseRay final : public btBroadphaseRayCallback {
  public:
    BroadphaseRay(const btVector3& from, const btVector3& to, RayResult& callback)
        : from_(from), to_(to), callback_(callback) {
        // The broadphase wants a unit direction, its inverse, and the length to walk. From the
        // origin to (0, 0, 20) the direction is (0, 0, 1), the inverse has BT_LARGE_FLOAT on x and
        // y and 1 on z, and m_lambda_max is 20. Normalizing needs two different ends, which
        // RaycastWorld ensures.
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] =
                direction[axis] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < btScalar(0);
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at fraction 0.
        if (callback_.m_closestHitFraction == btScalar(0)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (callback_.needsCollision(object->getBroadphaseHandle()))
            Cast(from_, to_, *object, *object->getCollisionShape(), object->getWorldTransform(), callback_);
        return true;
    }

  private:
    btVector3 from_, to_;
    RayResult& callback_;
};

// Takes each object the box query reports, unfiltered: the callback's needsCollision is asked
// later, for each ray.
class Collect final : public btBroadphaseAabbCallback {
  public:
    explicit Collect(std::vector<btCollisionObject*>& out) : out_(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out_.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

  private:
    std::vector<btCollisionObject*>& out_;
};

}  // namespace

void RaycastWorld(btCollisionWorld& world, const btVector3& from, const btVector3& to, RayResult& callback) {
    if (from == to) return;  // nothing to cross, and no direction for the broadphase
    // A short ray's bounds hold few objects, and one box query finds them for much less than the
    // broadphase's ray walk costs (scripts cast rays of a metre or two every frame); a long ray's
    // bounds may hold most of the scene, so it walks.
    constexpr btScalar kShortRay = 10;
    // Squared lengths save a square root. A ray of 7 by 7 units gives 98 against 100 and uses the
    // box query; one of 8 by 8 gives 128 and walks.
    if ((to - from).length2() <= kShortRay * kShortRay) {
        btVector3 low = from, high = from;
        low.setMin(to);
        high.setMax(to);
        std::vector<btCollisionObject*> candidates;
        CollectObjects(world, low, high, candidates);
        RaycastObjects(candidates, from, to, callback);
        return;
    }
    BroadphaseRay walk(from, to, callback);
    world.getBroadphase()->rayTest(from, to, walk);
}

void CollectObjects(btCollisionWorld& world, const btVector3& low, const btVector3& high,
                    std::vector<btCollisionObject*>& out) {
    out.clear();
    Collect collect(out);
    world.getBroadphase()->aabbTest(low, high, collect);
}

// Reads each object's broadphase proxy, so the gathered objects must still be in the world when
// this runs.
void RaycastObjects(std::span<btCollisionObject* const> objects, const btVector3& from, const btVector3& to,
                    RayResult& callback) {
    btVector3 rayLow = from, rayHigh = from;
    rayLow.setMin(to);
    rayHigh.setMax(to);
    for (btCollisionObject* object : objects) {
        if (callback.m_closestHitFraction == btScalar(0)) return;
        btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        // The bounds test the broadphase walk would have made, as a box about the ray: the shape
        // tests below are exact either way.
        if (!TestAabbAgainstAabb2(rayLow, rayHigh, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
        if (callback.needsCollision(proxy))
            Cast(from, to, *object, *object->getCollisionShape(), object->getWorldTransform(), callback);
    }
}

// Goes straight to the shape test: neither the bounds nor needsCollision is checked, so the caller
// does any filtering.
void RaycastShape(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                  const btCollisionShape& shape, const btTransform& pose, RayResult& callback) {
    Cast(from, to, object, shape, pose, callback);
}

}  // namespace engine::detail
