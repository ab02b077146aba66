/*
 * Turns the wheels of one body into forces on it before Bullet integrates. Simulate goes over the
 * wheels twice: first to gather poses, the sprung mass shares and the objects near the rays, which
 * need all wheels together, then to cast each ray, push the body and store the wheel's new motion.
 * Wheels held by their brakes are queued in held_ and heldGrounds_, and ApplyHolding settles them
 * once every wheel's force is in Bullet's totals. The member buffers are reused, so one body must
 * be finished before the next begins.
 */
#include "platform/physics/wheel_step.h"

#include <span>

#include "platform/core/math/mathf.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/ray_queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_raycast.h"
#include "platform/physics/tyre_model.h"
#include "platform/physics/wheel_collider.h"
#include "platform/physics/world_records.h"

namespace engine::detail {
namespace {

// Contact speeds and the ground's reaction need the other side's body, if it moves.
btRigidBody* DynamicBodyOf(const Collider& collider) {
    auto body = collider.attachedRigidbody();
    // Null makes the caller treat the ground as at rest and push nothing back on it.
    if (!body || body->isKinematic()) return nullptr;
    const BodyState* state = body->worldRecord();
    return state != nullptr && state->inWorld ? state->rigid.get() : nullptr;
}

// A wheel's object's world pose. The body's write-back each step leaves its children's cached poses
// stale; for a wheel right on the body's object (the usual vehicle) the pose comes from the body's
// cached pose the same way the wheel's own would be rebuilt (parent's matrix times local values),
// so the step does not rebuild each wheel's matrix.
struct Frame {
    Vector3 position;
    Quaternion rotation;
};
Frame FrameOf(const Transform& wheel, const Transform& body) {
    // Only a direct child can take the short way; a wheel deeper down asks its own transform.
    if (wheel.parent().get() != &body) return {wheel.position(), wheel.rotation()};
    return {body.localToWorldMatrix().MultiplyPoint3x4(wheel.localPosition()),
            body.rotation() * wheel.localRotation()};
}

}  // namespace

void WheelStep::Simulate(btCollisionWorld& world, BodyState& state, float dt) {
    const Rigidbody& body = state.owner;
    btRigidBody& rigid = *state.rigid;
    const bool dynamic = !body.isKinematic();
    // A sleeping body is skipped and its wheels keep their last motion, unless a motor torque is
    // set. A kinematic body goes on, since its wheels still have to roll.
    if (dynamic && !rigid.isActive()) {
        bool driven = false;
        for (const WheelCollider* wheel : state.wheels) driven |= wheel->motorTorque() != 0.0f;
        if (!driven) return;
        rigid.activate(true);
    }

    const btTransform& pose = rigid.getWorldTransform();
    const Quaternion bodyRotation = FromBt(pose.getRotation());
    // Bullet places a body's origin at its centre of mass, so this is the world point the force
    // arms below are measured from.
    const Vector3 com = FromBt(pose.getOrigin());
    const std::size_t count = state.wheels.size();
    // One buffer holds three arrays: with 4 wheels, xs takes 0 to 3, zs 4 to 7 and shares 8 to 11.
    // It must not be resized while the spans are in use.
    scratch_.resize(3 * count);
    const std::span<float> xs(scratch_.data(), count), zs(xs.data() + count, count),
        shares(zs.data() + count, count);
    poses_.resize(count);
    const Transform& bodyTransform = body.transform();
    // An inverted box, so the first point sets both corners.
    btVector3 raysLow(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), raysHigh = -raysLow;
    for (std::size_t i = 0; i < count; ++i) {
        const WheelCollider& wheel = *state.wheels[i];
        const Frame frame = FrameOf(wheel.transform(), bodyTransform);
        const Vector3 origin = frame.position + frame.rotation * wheel.center();
        poses_[i] = {origin, frame.rotation};
        // Positions relative to the centre of mass in the body's own axes; height plays no part in
        // sharing out the mass.
        const Vector3 local = Quaternion::Inverse(bodyRotation) * (origin - com);
        xs[i] = local.x;
        zs[i] = local.z;
        const Vector3 end =
            origin - frame.rotation * Vector3::up * (wheel.suspensionDistance() + wheel.radius());
        for (const Vector3 at : {origin, end}) {
            raysLow.setMin(ToBt(at));
            raysHigh.setMax(ToBt(at));
        }
    }
    // Needs every wheel's position, hence a loop of its own before the forces.
    tyre::SprungMasses(xs, zs, body.mass(), shares);
    // One broadphase query for all the wheels' rays.
    CollectObjects(world, raysLow, raysHigh, rayObjects_);

    // A body without gravity has no sprung weight to carry and no downhill pull to resist.
    const Vector3 gravity = body.useGravity() ? PhysicsSettings::Current().gravity : Vector3::zero;
    RayFilter filter;
    filter.triggers = false;
    filter.skipBody = &state;
    for (std::size_t i = 0; i < count; ++i) {
        WheelCollider& wheel = *state.wheels[i];
        const float radius = wheel.radius();
        const float travel = wheel.suspensionDistance();
        const auto [origin, frame] = poses_[i];
        const Vector3 up = frame * Vector3::up;
        const float reach = travel + radius;
        // A solid disc: 20 kg at radius 0.5 m gives 2.5 kg m². The setters' lower limits on mass
        // and radius keep it above zero.
        const float inertia = 0.5f * wheel.mass() * radius * radius;
        const tyre::WheelState spin{radius,
                                    inertia,
                                    wheel.wheelDampingRate(),
                                    wheel.motorTorque(),
                                    wheel.brakeTorque(),
                                    wheel.motion().spin};
        // Starts from defaults, so a wheel that finds no ground ends ungrounded with an empty hit.
        WheelMotion next;
        next.sprungMass = shares[i];

        RaycastHit ground;
        if (!RayClosestAmong(rayObjects_, origin, origin - up * reach, filter, ground)) {
            next.extension = travel;
            next.spin = tyre::StepFreeSpin(spin, dt);
        } else {
            next.grounded = true;
            // With radius 0.5, ground at 0.6 m gives an extension of 0.1; ground at 0.45 m gives
            // 0, the bottomed-out case handled below.
            next.extension = Mathf::Clamp(ground.distance - radius, 0.0f, travel);
            const Vector3 n = ground.normal;
            const Vector3 heading =
                Quaternion::AngleAxis(wheel.steerAngle(), up) * (frame * Vector3::forward);
            // Flattened into the ground's plane, so tyre forces run along the surface even where
            // the wheel leans against it.
            const Vector3 forward = (heading - n * Vector3::Dot(heading, n)).normalized();
            const Vector3 side = Vector3::Cross(n, forward).normalized();

            btRigidBody* other = DynamicBodyOf(*ground.collider);
            // Velocity of the body at the wheel, less the ground's own where that moves, so a
            // wheel standing on a moving body sees no slip.
            Vector3 velocity = FromBt(rigid.getVelocityInLocalPoint(ToBt(origin - com)));
            if (other != nullptr)
                velocity -= FromBt(
                    other->getVelocityInLocalPoint(ToBt(ground.point) - other->getCenterOfMassPosition()));

            // Suspension: the sprung weight plus spring about the rest position plus damper; a
            // bottomed-out wheel also stops the body closing in further.
            const JointSpring spring = wheel.suspensionSpring();
            const float compression = travel - next.extension;
            // Travel 0.3 and target 0.5 give a rest compression of 0.15. At that point the spring
            // term is zero and the sprung weight alone carries the body; at 0.2 a 35000 N/m spring
            // adds 1750 N.
            const float rest = travel * (1.0f - Mathf::Clamp01(spring.targetPosition));
            const float closing = -Vector3::Dot(velocity, up);
            float load = shares[i] * Mathf::Max(-Vector3::Dot(gravity, up), 0.0f) +
                         spring.spring * (compression - rest) + spring.damper * closing;
            // The force that stops this wheel's share within one step: 300 kg closing at 0.5 m/s
            // with dt 0.02 takes 7500 N.
            if (ground.distance < radius && closing > 0.0f) load += shares[i] * closing / dt;
            // The damper can turn the sum negative on rebound, but the ground cannot pull.
            load = Mathf::Max(load, 0.0f);

            tyre::ContactState contact;
            contact.load = load;
            // Adds the speed gravity will give along the slope in this step, so the tyre answers
            // the pull now and not a step late. The part along the normal is left to the
            // suspension.
            const Vector3 predicted = velocity + (gravity - n * Vector3::Dot(gravity, n)) * dt;
            contact.forwardSpeed = Vector3::Dot(predicted, forward);
            contact.sidewaysSpeed = Vector3::Dot(predicted, side);
            contact.massShare = shares[i];
            contact.forward = wheel.forwardFriction();
            contact.sideways = wheel.sidewaysFriction();

            if (dynamic) {
                const tyre::WheelResult result = tyre::StepWheel(spin, contact, dt);
                next.spin = result.spin;
                const Vector3 force = up * load + forward * result.forwardForce + side * result.sidewaysForce;
                // At zero forceAppPointDistance this is the wheel's lowest point; a larger value
                // moves it up along the wheel's axis.
                const Vector3 at = origin - up * (next.extension + radius - wheel.forceAppPointDistance());
                rigid.applyForce(ToBt(force), ToBt(at - com));
                if (other != nullptr) {
                    // Woken first, as Bullet does not move a sleeping body.
                    other->activate();
                    other->applyForce(ToBt(-force), ToBt(at) - other->getCenterOfMassPosition());
                }
                if (result.held) {
                    // Taken where the tyre force acts, not at the ray's hit, to match the arm
                    // stored with it.
                    const btVector3 onGround =
                        other == nullptr
                            ? btVector3(0, 0, 0)
                            : other->getVelocityInLocalPoint(ToBt(at) - other->getCenterOfMassPosition());
                    held_.push_back({.arm = ToBt(at - com),
                                     .direction = ToBt(forward),
                                     .normal = ToBt(n),
                                     .groundSpeed = onGround.dot(ToBt(forward)),
                                     .force = result.forwardForce,
                                     .low = result.holdLow,
                                     .high = result.holdHigh});
                    // Pushed for each held wheel, null included, so that both lists share an
                    // index.
                    heldGrounds_.push_back(other);
                }
                next.hit = {ground.point,   n, forward, side, load, result.forwardSlip, result.sidewaysSlip,
                            ground.collider};
            } else {
                // A held body's wheels roll with the ground and push nothing.
                next.spin = Vector3::Dot(velocity, forward) / radius;
                // The load is reported though no force was applied to either body.
                next.hit = {ground.point, n, forward, side, load, 0.0f, 0.0f, ground.collider};
            }
        }
        // Wrapped to keep the angle small: 350 degrees at 10 rad/s for 0.02 s adds about 11.5 and
        // gives about 1.5.
        next.spinAngle = Mathf::Repeat(wheel.motion().spinAngle + next.spin * dt * Mathf::Rad2Deg, 360.0f);
        wheel.SetMotion(std::move(next));
    }
    // Has to follow the loop: the holding depends on the forces of all wheels, free ones too.
    if (!held_.empty()) ApplyHolding(rigid, dt);
}

void WheelStep::ApplyHolding(btRigidBody& rigid, float dt) {
    // The body as Bullet will integrate it: every force of this step is in its totals by now.
    BodyResponse body;
    body.inverseMass = rigid.getInvMass();
    // 6000 N on 1200 kg over 0.02 s adds 0.1 m/s.
    body.linear = rigid.getLinearVelocity() + rigid.getTotalForce() * (body.inverseMass * dt);
    body.inverseInertia = rigid.getInvInertiaTensorWorld();
    body.angular = rigid.getAngularVelocity() + body.inverseInertia * rigid.getTotalTorque() * dt;
    body.linearFactor = rigid.getLinearFactor();
    body.angularFactor = rigid.getAngularFactor();
    ShareHolding(body, dt, held_);
    for (std::size_t i = 0; i < held_.size(); ++i) {
        const HeldContact& held = held_[i];
        if (held.extra == 0) continue;
        const btVector3 force = held.direction * held.extra;
        rigid.applyForce(force, held.arm);
        // The arm is measured from our centre of mass, so it is moved to the ground body's. That
        // body was already woken in Simulate.
        if (btRigidBody* ground = heldGrounds_[i])
            ground->applyForce(
                -force, held.arm + rigid.getCenterOfMassPosition() - ground->getCenterOfMassPosition());
    }
    // Emptied together, or the next body would inherit these wheels.
    held_.clear();
    heldGrounds_.clear();
}

}  // namespace engine::detail
