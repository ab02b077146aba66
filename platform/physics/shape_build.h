#pragma once
// Internal: what a collider gives the physics world for its shape (Collider::BuildShape): the Bullet
// shape in its object's frame at its world scale, the arrays the shape reads from, and where the
// shape sits from the object's origin. The world owns the result from then on.

#include <btBulletCollisionCommon.h>

#include <memory>

#include "platform/core/math/vector3.h"

namespace engine::detail {

struct ShapeBuild {
    std::unique_ptr<btCollisionShape> shape;  // none for a collider without a shape (a wheel)
    std::shared_ptr<const void> data;         // arrays the shape reads from
    Vector3 offset;                           // of the shape from the object's origin, world units
};

}  // namespace engine::detail
