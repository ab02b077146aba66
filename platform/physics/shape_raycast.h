#pragma once
// Internal: ray tests against Bullet objects that stay exact on large boxes. Bullet tests a ray
// against any convex shape by a GJK convex cast, whose error grows with the shape's size against the
// ray's: on a road box hundreds of metres long a wheel's ray of a metre lands centimetres off, and
// far from the box's centre it misses outright. Boxes, alone or as compound children, therefore take
// an exact slab test here. Terrains take their own cell walk (terrain_shape.h), which is what a
// wheel's ray costs most; every other shape still goes to Bullet.
//
// Results reach the callback as Bullet's own would: fractions along from -> to, only below the
// callback's closest fraction, normals in world space, and a compound child as m_shapePart -1 with
// m_triangleIndex its child index. A ray starting inside a box reports nothing for it.

#include <btBulletCollisionCommon.h>

#include <span>
#include <vector>

namespace engine::detail {

// Every object whose bounds the ray crosses and whose proxy the callback's needsCollision accepts.
void RaycastWorld(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& callback);

// Several short rays near each other (a vehicle's wheels) share one broadphase query: the objects
// whose bounds overlap [low, high], which must hold every ray, are gathered once (into `out`, cleared
// first), and each ray is then tested against those whose bounds it may cross, with results as
// RaycastWorld gives them.
void CollectObjects(btCollisionWorld& world, const btVector3& low, const btVector3& high,
                    std::vector<btCollisionObject*>& out);
void RaycastObjects(std::span<btCollisionObject* const> objects, const btVector3& from, const btVector3& to,
                    btCollisionWorld::RayResultCallback& callback);

// One shape at a pose, reported as belonging to `object`.
void RaycastShape(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                  const btCollisionShape& shape, const btTransform& pose,
                  btCollisionWorld::RayResultCallback& callback);

}  // namespace engine::detail
