/*
 * Keeps Bullet's collision objects and rigid bodies in line with the live components by deferred
 * work: most notifications only edit records and raise dirty_, and Refresh later does the placing.
 * Refresh settles each collider's body and role, undoes and redoes the placements that differ,
 * then builds the bodies that asked for it. Unplace is the inverse of Place and must run before a
 * record is destroyed, since bodies hold raw pointers to collider records. Departures tell the
 * contact tracker first and flush it last, when the lists are consistent again.
 */
#include "platform/physics/world_registry.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/compound_body.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace engine::detail {
namespace {

// Erases the record from its list, which destroys it.
template <class Record>
void Drop(std::vector<std::unique_ptr<Record>>& records, const Record& record) {
    // Matches by address and keeps the order of the rest. The caller's reference to the record
    // dangles once this returns.
    std::erase_if(records, [&](const std::unique_ptr<Record>& held) { return held.get() == &record; });
}

}  // namespace

WorldRegistry::WorldRegistry(btDynamicsWorld& world, ContactTracker& contacts)
    : world_(world), contacts_(contacts) {
}

// Colliders go first because Unplace edits the lists of the body it finds through the record.
// Clearing the ties keeps components that outlive the registry from pointing at destroyed records.
WorldRegistry::~WorldRegistry() {
    for (const auto& collider : colliders_) {
        Unplace(*collider);
        collider->tie.record = nullptr;
    }
    for (const auto& body : bodies_) {
        RemoveBody(*body);
        body->tie.record = nullptr;
    }
}

// ---- Components coming and going

void WorldRegistry::ColliderLive(Collider& collider, ColliderTie& tie) {
    if (tie.record != nullptr) return;
    // The cast gives null for any collider that is not a wheel, and Refresh picks the wheel role
    // by that pointer alone.
    auto record = std::make_unique<ColliderState>(collider, tie, dynamic_cast<WheelCollider*>(&collider));
    tie.record = record.get();
    colliders_.push_back(std::move(record));
    dirty_ = true;
}

void WorldRegistry::ColliderGone(ColliderState& collider) {
    // The tracker is told while the collision object still exists. After Drop the parameter refers
    // to a destroyed record, so nothing below may use it.
    contacts_.ColliderLeaving(collider.owner);
    Unplace(collider);
    collider.tie.record = nullptr;
    Drop(colliders_, collider);
    contacts_.Flush();
}

void WorldRegistry::ColliderChanged(ColliderState& collider) {
    // Leaving and coming back sends the exits of the pairs whose kind or shape changed; the step
    // finds what still touches.
    contacts_.ColliderLeaving(collider.owner);
    Unplace(collider);
    collider.shapeDirty = true;
    dirty_ = true;
    contacts_.Flush();
}

void WorldRegistry::ColliderRescaled(ColliderState& collider) {
    collider.shapeDirty = true;
    dirty_ = true;
}

void WorldRegistry::BodyLive(Rigidbody& body, BodyTie& tie) {
    if (tie.record != nullptr) return;
    auto record = std::make_unique<BodyState>(body, tie);
    tie.record = record.get();
    bodies_.push_back(std::move(record));
    dirty_ = true;
}

void WorldRegistry::BodyGone(BodyState& body) {
    // Unplacing clears each collider's body pointer before the record it points to is destroyed.
    // The next Refresh then attaches these colliders to a body further up or makes them static.
    for (const auto& collider : colliders_)
        if (collider->body == &body) {
            contacts_.ColliderLeaving(collider->owner);
            Unplace(*collider);
        }
    RemoveBody(body);
    body.tie.record = nullptr;
    Drop(bodies_, body);
    dirty_ = true;
    contacts_.Flush();
}

void WorldRegistry::BodyChanged(BodyState& body) {
    body.needsBuild = true;
    dirty_ = true;
}

// Acts at once instead of waiting for Refresh, as no rebuild is needed for a new mass.
void WorldRegistry::BodyMassChanged(BodyState& body) {
    if (body.inWorld && !body.owner.isKinematic()) UpdateMass(body);
}

void WorldRegistry::BodyCenterOfMassChanged(BodyState& body) {
    MoveCenterOfMass(body);
}

// ---- Placement

void WorldRegistry::Refresh() {
    if (!dirty_) return;
    // Lowered before the work, because unplacing a compound child below raises it again; the next
    // Refresh then makes another pass.
    dirty_ = false;
    for (const auto& record : colliders_) {
        ColliderState& collider = *record;
        BodyState* body = nullptr;
        // The walk starts at the collider's own object and goes up to the root. A Rigidbody
        // without a record is passed over, so the search goes on above it.
        for (const Transform* at = &collider.owner.transform(); at != nullptr && body == nullptr;
             at = at->parent().get())
            if (auto found = at->gameObject().GetComponent<Rigidbody>()) body = found->worldRecord();
        const ColliderRole wanted = collider.wheel != nullptr    ? ColliderRole::Wheel
                                    : body == nullptr            ? ColliderRole::Static
                                    : collider.owner.isTrigger() ? ColliderRole::Rider
                                                                 : ColliderRole::Child;
        // An untouched collider costs only the walk and this comparison.
        if (collider.placement == wanted && collider.body == body && !collider.shapeDirty) continue;
        Unplace(collider);
        collider.body = body;
        collider.placement = wanted;
        Place(collider);
    }
    // Runs after all colliders are placed, so a body that gained five children is built once, not
    // five times.
    for (const auto& body : bodies_)
        if (body->needsBuild) BuildBody(world_, *body);
}

void WorldRegistry::Place(ColliderState& state) {
    Collider& collider = state.owner;
    // Cleared even if no shape comes out below, so a collider without one is not retried until
    // something changes it.
    state.shapeDirty = false;
    state.link = {state.body, &collider};
    if (state.placement == ColliderRole::Wheel) {
        // A wheel with no body above it keeps its role but joins no list, so it is not simulated.
        if (state.body != nullptr) state.body->wheels.push_back(state.wheel);
        return;
    }
    const Transform& transform = collider.transform();
    state.builtScale = transform.lossyScale();
    state.build = collider.BuildShape(state.builtScale);
    if (!state.build.shape) return;
    state.build.shape->setUserPointer(&collider);
    if (state.body != nullptr) {
        BodyState& body = *state.body;
        const btTransform object = PoseOf(body.owner.transform());
        // The shape's pose relative to the body's object, not its centre of mass. With the body at
        // x = 10, the collider at x = 12, no rotation and an offset of 0.5 along x, this is 2.5
        // along x.
        state.inObject = object.inverse() * PoseOf(transform) * Shift(state.build.offset);
        if (state.placement == ColliderRole::Child) {
            body.children.push_back(&state);
            body.needsBuild = true;
            return;
        }
        body.riders.push_back(&state);
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(state.build.shape.get());
    // The link sits inside the heap-allocated record, so its address holds while the record vector
    // grows.
    object->setUserPointer(&state.link);
    int flags = 0;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (state.placement == ColliderRole::Rider) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Bullet skips pairs in which both objects are inactive; staying active lets a riding
        // trigger meet static colliders and sleeping bodies.
        object->setActivationState(DISABLE_DEACTIVATION);
        const BodyState& body = *state.body;
        object->setWorldTransform(body.rigid && body.inWorld ? ObjectFrame(body) * state.inObject
                                                             : PoseOf(transform) * Shift(state.build.offset));
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object->setActivationState(ISLAND_SLEEPING);
        object->setWorldTransform(PoseOf(transform) * Shift(state.build.offset));
    }
    object->setCollisionFlags(flags);
    const PhysicMaterial& surface = collider.surface();
    object->setFriction(surface.dynamicFriction);
    object->setRestitution(surface.bounciness);
    world_.addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Marks this pose as applied, so the next step does not move the object again.
    state.seenVersion = transform.version();
    state.object = std::move(object);
}

// Also works on a record that was not placed: each part is undone only if present.
void WorldRegistry::Unplace(ColliderState& state) {
    if (state.object) {
        // The object leaves the world before it is freed, and the shape it uses is released only
        // further down.
        world_.removeCollisionObject(state.object.get());
        state.object.reset();
    }
    if (state.body != nullptr) {
        BodyState& body = *state.body;
        switch (state.placement) {
            case ColliderRole::Child:
                // The slot is set to null rather than erased, so the other children keep their
                // positions until the rebuild.
                std::replace(body.children.begin(), body.children.end(), &state,
                             static_cast<ColliderState*>(nullptr));
                body.needsBuild = true;
                dirty_ = true;
                break;
            case ColliderRole::Rider:
                std::erase(body.riders, &state);
                break;
            case ColliderRole::Wheel:
                std::erase(body.wheels, state.wheel);
                break;
            default:
                break;
        }
    }
    if (state.wheel != nullptr) {
        WheelMotion motion = state.wheel->motion();
        motion.grounded = false;
        motion.hit = {};
        state.wheel->SetMotion(std::move(motion));
    }
    state.placement = ColliderRole::None;
    state.body = nullptr;
    state.build = {};
    // Forces the next Refresh to place the collider again even if its body and role come out the
    // same.
    state.shapeDirty = true;
}

void WorldRegistry::RemoveBody(BodyState& body) {
    // Order matters: out of the world first, then the rigid body, then the shape it points to.
    TakeOut(world_, body);
    body.rigid.reset();
    body.shape.reset();
    body.children.clear();
    body.riders.clear();
    body.wheels.clear();
    body.needsBuild = true;
}

}  // namespace engine::detail
