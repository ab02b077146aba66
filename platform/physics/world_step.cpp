/*
 * Advances the simulation by one tick per call and keeps transforms and Bullet poses in agreement
 * around it. Version numbers carry the sync: a transform whose version differs from the recorded
 * one was moved from outside and is pushed to Bullet, while WriteBack records the version it
 * produces itself. The tick callbacks are static and reach the instance through the world's user
 * info.
 */
#include "platform/physics/world_step.h"

#include "platform/core/transform.h"
#include "platform/physics/compound_body.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_registry.h"

namespace engine::detail {

WorldStep::WorldStep(btDiscreteDynamicsWorld& world, WorldRegistry& registry, ContactTracker& contacts)
    : world_(world), registry_(registry), contacts_(contacts) {
    // Bullet keeps the raw `this`, so the object must stay at one address while the world can
    // step.
    world_.setInternalTickCallback(&WorldStep::PreTick, this, true);
    world_.setInternalTickCallback(&WorldStep::PostTick, this, false);
}

void WorldStep::Step(float dt) {
    if (dt <= 0.0f) return;
    SyncTransforms();
    // Zero substeps selects Bullet's variable step: dt = 0.02 gives one tick of 0.02, with no
    // remainder carried to the next call.
    world_.stepSimulation(dt, 0, dt);
    WriteBack();
    contacts_.AfterStep();
}

void WorldStep::SyncTransforms() {
    for (const auto& record : registry_.bodies()) {
        BodyState& body = *record;
        if (!body.inWorld) continue;
        const Transform& transform = body.owner.transform();
        if (transform.version() == body.seenVersion) continue;
        body.seenVersion = transform.version();
        // Bullet places a body by its centre of mass, so the object's pose is shifted by it;
        // WriteBack undoes this.
        const btTransform pose = PoseOf(transform) * Shift(body.com);
        body.rigid->setWorldTransform(pose);
        body.rigid->setInterpolationWorldTransform(pose);
        // A sleeping body is not integrated, so one moved into the air would hang there.
        if (!body.owner.isKinematic()) body.rigid->activate(true);
        world_.updateSingleAabb(body.rigid.get());
    }
    for (const auto& record : registry_.colliders()) {
        ColliderState& collider = *record;
        // Children move with their compound and riders are posed in PreTick, so only static
        // objects are moved here.
        if (collider.placement != ColliderRole::Static || !collider.object) continue;
        const Transform& transform = collider.owner.transform();
        if (transform.version() == collider.seenVersion) continue;
        collider.seenVersion = transform.version();
        // A pose can be applied directly, but a scale is built into the shape. The record is only
        // flagged here, and the Refresh below rebuilds it within the same step.
        if (!(transform.lossyScale() == collider.builtScale)) {
            registry_.ColliderRescaled(collider);
            continue;
        }
        collider.object->setWorldTransform(PoseOf(transform) * Shift(collider.build.offset));
        world_.updateSingleAabb(collider.object.get());
    }
    registry_.Refresh();
}

void WorldStep::PreTick(btDynamicsWorld* world, btScalar dt) {
    auto& self = *static_cast<WorldStep*>(world->getWorldUserInfo());
    for (const auto& record : self.registry_.bodies()) {
        BodyState& body = *record;
        if (!body.inWorld) continue;
        const Rigidbody& settings = body.owner;
        btRigidBody& rigid = *body.rigid;
        if (!settings.isKinematic() && rigid.isActive()) {
            // Dividing keeps the direction at any non-negative drag: speed 10 with drag 0.5 and dt
            // 0.02 becomes about 9.9, and with drag 50 it becomes 5.
            rigid.setLinearVelocity(rigid.getLinearVelocity() / (1.0f + settings.drag() * dt));
            rigid.setAngularVelocity(rigid.getAngularVelocity() / (1.0f + settings.angularDrag() * dt));
        }
        // Taken after drag but before the wheels and the solver act, so it holds the velocity
        // without this tick's collision response.
        body.stepLinear = rigid.getLinearVelocity();
        body.stepAngular = rigid.getAngularVelocity();
        const btTransform frame = ObjectFrame(body);
        // Place lists a rider only when it goes on to create its object, so the pointer is set
        // here.
        for (ColliderState* rider : body.riders) rider->object->setWorldTransform(frame * rider->inObject);
        if (!body.wheels.empty()) self.wheels_.Simulate(self.world_, body, dt);
    }
}

void WorldStep::PostTick(btDynamicsWorld* world, btScalar) {
    auto& self = *static_cast<WorldStep*>(world->getWorldUserInfo());
    for (const auto& record : self.registry_.bodies()) {
        BodyState& body = *record;
        if (!body.inWorld || body.owner.isKinematic()) continue;
        const btVector3 w = body.rigid->getAngularVelocity();
        const btScalar limit = body.owner.maxAngularVelocity();
        // Scales the length and keeps the axis: 14 with a limit of 7 is halved. A zero spin fails
        // the test above, so there is no division by zero.
        if (w.length2() > limit * limit) body.rigid->setAngularVelocity(w * (limit / w.length()));
    }
}

void WorldStep::WriteBack() {
    for (const auto& record : registry_.bodies()) {
        BodyState& body = *record;
        if (!body.inWorld || body.owner.isKinematic() || !body.rigid->isActive()) continue;
        const btTransform& pose = body.rigid->getWorldTransform();
        const Quaternion rotation = FromBt(pose.getRotation());
        Transform& transform = body.owner.transform();
        // With a centre of mass 1 above the object's origin, no rotation and a Bullet pose at y =
        // 5, the object lands at y = 4.
        transform.SetPositionAndRotation(FromBt(pose.getOrigin()) - rotation * body.com, rotation);
        // Without this the next step would take the body's own motion for a teleport and wake it
        // each time.
        body.seenVersion = transform.version();
    }
}

}  // namespace engine::detail
