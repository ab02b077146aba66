/*
 * Turns the static physics calls into work on the one Bullet world, if there is one, and on
 * settings that outlive it. The queries and Simulate look the world up without making it, so they
 * find nothing or do nothing until other code has made it. A query refreshes the registry, turns
 * away unusable rays, works out the ray's end point and passes Bullet's world to the ray functions
 * with a filter. A hook registered at static initialisation runs the step with the fixed delta
 * time.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/core/frame_hooks.h"
#include "platform/core/process_state.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ray_queries.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {

// Every program that links the physics area steps its world (when there is one) each fixed step.
const FrameHookRegistrar physicsStep(FramePhase::PhysicsStep, "physics",
                                     [] { Physics::Simulate(Time::fixedDeltaTime()); });

// UseGlobal is resolved here, at the time of the call, so a change of queriesHitTriggers counts
// from the next query on. Ignore fails both tests and gives false. skipBody stays null, so no body
// is left out.
detail::RayFilter FilterFor(int layerMask, QueryTriggerInteraction triggers) {
    detail::RayFilter filter;
    filter.layerMask = layerMask;
    filter.triggers = triggers == QueryTriggerInteraction::Collide ||
                      (triggers == QueryTriggerInteraction::UseGlobal &&
                       detail::PhysicsSettings::Current().queriesHitTriggers);
    return filter;
}

// The world to query, up to date; none when nothing physical exists yet.
detail::PhysicsWorld* QueryWorld() {
    detail::PhysicsWorld* world = detail::PhysicsWorld::Existing();
    if (world != nullptr) world->registry().Refresh();
    return world;
}

// Only maxDistance sets the reach, not the direction's length: (0, 0, 2) with maxDistance 5 from
// the origin ends at (0, 0, 5). The clamp turns the default infinite distance into 100000, as
// Bullet needs a finite end point to measure hit fractions against.
Vector3 RayEnd(Vector3 origin, Vector3 direction, float maxDistance) {
    return origin + direction.normalized() * std::clamp(maxDistance, 0.0f, Physics::kMaxRayDistance);
}

}  // namespace

detail::PhysicsSettings& detail::PhysicsSettings::Current() {
    static ProcessState<PhysicsSettings> settings("physics settings");
    return *settings;
}

Vector3 Physics::gravity() {
    return detail::PhysicsSettings::Current().gravity;
}

void Physics::SetGravity(Vector3 value) {
    detail::PhysicsSettings::Current().gravity = value;
    // Only a world that already exists has to be told, because a world made later reads the stored
    // value in its constructor.
    if (auto* world = detail::PhysicsWorld::Existing()) world->SetGravity(value);
}

bool Physics::queriesHitTriggers() {
    return detail::PhysicsSettings::Current().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    detail::PhysicsSettings::Current().queriesHitTriggers = value;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    detail::PhysicsWorld* world = QueryWorld();
    // A zero direction gives no line to follow. The negated comparison also turns away a NaN
    // distance, which a test for maxDistance <= 0 would let through. hit keeps its old contents on
    // this path.
    if (world == nullptr || direction.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    return detail::RayClosest(world->bullet(), origin, RayEnd(origin, direction, maxDistance),
                              FilterFor(layerMask, triggers), hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    detail::PhysicsWorld* world = QueryWorld();
    if (world == nullptr || direction.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return {};
    return detail::RayAll(world->bullet(), origin, RayEnd(origin, direction, maxDistance),
                          FilterFor(layerMask, triggers));
}

void Physics::Simulate(float step) {
    if (auto* world = detail::PhysicsWorld::Existing()) world->Step(step);
}

Ref<Rigidbody> RaycastHit::rigidbody() const {
    // A hit that was never filled in has no collider, so the reference is tested before it is
    // followed.
    return collider ? collider->attachedRigidbody() : Ref<Rigidbody>();
}

Ref<Transform> RaycastHit::transform() const {
    return collider ? Ref<Transform>(&collider->transform()) : Ref<Transform>();
}

}  // namespace engine
