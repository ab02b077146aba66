#pragma once
// What a ray query found: the point, the surface normal there, the distance along the ray and the
// collider (with its rigid body and transform, if still alive).

#include "platform/core/math/vector3.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"

namespace engine {

class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;

    Ref<Rigidbody> rigidbody() const;
    Ref<Transform> transform() const;
};

// Whether a query sees trigger colliders: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
