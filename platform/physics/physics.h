#pragma once
// Physics: the world's settings, its ray queries and its step. The frame loop steps the world once
// per fixed step (after FixedUpdate) through Simulate, which also sends the trigger and collision
// messages; tests and tools may call Simulate themselves. Queries see the world as of the last
// step plus colliders added, removed or changed since; a collider moved by its transform is seen
// at its new place from the next step.
//
// A ray without a limit reaches kMaxRayDistance. Rays do not hit a collider they start inside,
// nor the back of mesh and terrain triangles.

#include <vector>

#include "platform/core/math/mathf.h"
#include "platform/core/math/vector3.h"
#include "platform/physics/ray.h"
#include "platform/physics/raycast_hit.h"

namespace engine {

class Physics {
  public:
    Physics() = delete;

    static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    static constexpr int kAllLayers = ~0;
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr float kMaxRayDistance = 100000.0f;

    // Settings
    static Vector3 gravity();
    static void SetGravity(Vector3 value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // Ray queries: the closest hit, or every hit sorted by distance
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // One step of `step` seconds: moved transforms to bodies, forces and wheels, Bullet, bodies
    // to transforms, then the messages.
    static void Simulate(float step);
};

}  // namespace engine
