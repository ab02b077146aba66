#include "platform/physics/wheel_collider.h"

#include <cmath>
#include <span>

#include "platform/core/math/mathf.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_raycast.h"
#include "platform/physics/tyre_model.h"
#include "platform/physics/wheel_holding.h"
#include "platform/scene/reflection.h"

namespace engine {

static const auto jointSpringType = RegisterStruct<JointSpring>("JointSpring")
                                        .Field("spring", &JointSpring::spring)
                                        .Field("damper", &JointSpring::damper)
                                        .Field("targetPosition", &JointSpring::targetPosition);
// The structs are read over their current values: data naming some members keeps the others.
static const auto wheelColliderType =
    RegisterComponent<WheelCollider>("WheelCollider")
        .Base<Collider>()
        .Field("center", &WheelCollider::SetCenter)
        .Field("radius", &WheelCollider::SetRadius)
        .Field("suspensionDistance", &WheelCollider::SetSuspensionDistance)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring, &WheelCollider::SetSuspensionSpring)
        .Field("forceAppPointDistance", &WheelCollider::SetForceAppPointDistance)
        .Field("mass", &WheelCollider::SetMass)
        .Field("wheelDampingRate", &WheelCollider::SetWheelDampingRate)
        .Field("forwardFriction", &WheelCollider::forwardFriction, &WheelCollider::SetForwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction, &WheelCollider::SetSidewaysFriction);

detail::ShapeBuild WheelCollider::BuildShape(Vector3) const {
    return {};
}

void WheelCollider::Command(float& field, float value) {
    if (field == value) return;
    field = value;
    if (auto body = attachedRigidbody()) body->WakeUp();
}

void WheelCollider::SetMotorTorque(float value) {
    Command(motorTorque_, value);
}
void WheelCollider::SetBrakeTorque(float value) {
    Command(brakeTorque_, value > 0.0f ? value : 0.0f);
}
void WheelCollider::SetSteerAngle(float value) {
    Command(steerAngle_, value);
}

float WheelCollider::rpm() const {
    return spin_ * 60.0f / (2.0f * Mathf::PI);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    const Quaternion frame = t.rotation();
    position = t.position() + frame * center_ - frame * Vector3::up * extension_;
    rotation = frame * Quaternion::Euler(spinAngle_, steerAngle_, 0.0f);
}

namespace detail {
namespace {

// Contact speeds and the ground's reaction need the other side's body, if it moves.
btRigidBody* DynamicBodyOf(const Collider& collider) {
    auto body = collider.attachedRigidbody();
    if (!body || body->isKinematic()) return nullptr;
    const BodyState& state = PhysicsWorld::StateOf(*body);
    return state.inWorld ? state.rigid.get() : nullptr;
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
    if (wheel.parent().get() != &body) return {wheel.position(), wheel.rotation()};
    return {body.localToWorldMatrix().MultiplyPoint3x4(wheel.localPosition()),
            body.rotation() * wheel.localRotation()};
}

}  // namespace

void PhysicsWorld::SimulateWheels(Rigidbody& body, float dt) {
    BodyState& state = *body.state_;
    btRigidBody& rigid = *state.rigid;
    const bool dynamic = !body.isKinematic_;
    if (dynamic && !rigid.isActive()) {
        bool driven = false;
        for (const WheelCollider* wheel : state.wheels) driven |= wheel->motorTorque_ != 0.0f;
        if (!driven) return;
        rigid.activate(true);
    }

    const btTransform& pose = rigid.getWorldTransform();
    const Quaternion bodyRotation = FromBt(pose.getRotation());
    const Vector3 com = FromBt(pose.getOrigin());
    const std::size_t count = state.wheels.size();
    state.wheelScratch.resize(3 * count);
    const std::span<float> xs(state.wheelScratch.data(), count), zs(xs.data() + count, count),
        shares(zs.data() + count, count);
    state.wheelPoses.resize(count);
    const Transform& bodyTransform = body.transform();
    btVector3 raysLow(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), raysHigh = -raysLow;
    for (std::size_t i = 0; i < count; ++i) {
        const WheelCollider& wheel = *state.wheels[i];
        const Frame frame = FrameOf(wheel.transform(), bodyTransform);
        const Vector3 origin = frame.position + frame.rotation * wheel.center_;
        state.wheelPoses[i] = {origin, frame.rotation};
        const Vector3 local = Quaternion::Inverse(bodyRotation) * (origin - com);
        xs[i] = local.x;
        zs[i] = local.z;
        const Vector3 end =
            origin - frame.rotation * Vector3::up * (wheel.suspensionDistance_ + wheel.radius_);
        for (const Vector3 at : {origin, end}) {
            raysLow.setMin(ToBt(at));
            raysHigh.setMax(ToBt(at));
        }
    }
    tyre::SprungMasses(xs, zs, body.mass_, shares);
    // One broadphase query for all the wheels' rays.
    CollectObjects(world_, raysLow, raysHigh, wheelRayObjects_);

    const Vector3 gravity = body.useGravity_ ? PhysicsSettings::Current().gravity : Vector3::zero;
    RayFilter filter;
    filter.triggers = false;
    filter.skipBody = &body;
    for (std::size_t i = 0; i < count; ++i) {
        WheelCollider& wheel = *state.wheels[i];
        wheel.sprungMass_ = shares[i];
        const auto [origin, frame] = state.wheelPoses[i];
        const Vector3 up = frame * Vector3::up;
        const float reach = wheel.suspensionDistance_ + wheel.radius_;
        const float inertia = 0.5f * wheel.mass_ * wheel.radius_ * wheel.radius_;
        tyre::WheelState spin{wheel.radius_,      inertia,    wheel.dampingRate_, wheel.motorTorque_,
                              wheel.brakeTorque_, wheel.spin_};

        RaycastHit ground;
        if (!RayClosestAmong(wheelRayObjects_, origin, origin - up * reach, filter, ground)) {
            wheel.grounded_ = false;
            wheel.hit_ = {};
            wheel.extension_ = wheel.suspensionDistance_;
            wheel.spin_ = tyre::StepFreeSpin(spin, dt);
        } else {
            wheel.grounded_ = true;
            wheel.extension_ = Mathf::Clamp(ground.distance - wheel.radius_, 0.0f, wheel.suspensionDistance_);
            const Vector3 n = ground.normal;
            const Vector3 heading = Quaternion::AngleAxis(wheel.steerAngle_, up) * (frame * Vector3::forward);
            const Vector3 forward = (heading - n * Vector3::Dot(heading, n)).normalized();
            const Vector3 side = Vector3::Cross(n, forward).normalized();

            btRigidBody* other = DynamicBodyOf(*ground.collider);
            Vector3 velocity = FromBt(rigid.getVelocityInLocalPoint(ToBt(origin - com)));
            if (other != nullptr)
                velocity -= FromBt(
                    other->getVelocityInLocalPoint(ToBt(ground.point) - other->getCenterOfMassPosition()));

            // Suspension: the sprung weight plus spring about the rest position plus damper; a
            // bottomed-out wheel also stops the body closing in further.
            const float compression = wheel.suspensionDistance_ - wheel.extension_;
            const float rest =
                wheel.suspensionDistance_ * (1.0f - Mathf::Clamp01(wheel.spring_.targetPosition));
            const float closing = -Vector3::Dot(velocity, up);
            float load = shares[i] * Mathf::Max(-Vector3::Dot(gravity, up), 0.0f) +
                         wheel.spring_.spring * (compression - rest) + wheel.spring_.damper * closing;
            if (ground.distance < wheel.radius_ && closing > 0.0f) load += shares[i] * closing / dt;
            load = Mathf::Max(load, 0.0f);

            tyre::ContactState contact;
            contact.load = load;
            const Vector3 predicted = velocity + (gravity - n * Vector3::Dot(gravity, n)) * dt;
            contact.forwardSpeed = Vector3::Dot(predicted, forward);
            contact.sidewaysSpeed = Vector3::Dot(predicted, side);
            contact.massShare = shares[i];
            contact.forward = wheel.forward_;
            contact.sideways = wheel.sideways_;

            if (dynamic) {
                const tyre::WheelResult result = tyre::StepWheel(spin, contact, dt);
                wheel.spin_ = result.spin;
                const Vector3 force = up * load + forward * result.forwardForce + side * result.sidewaysForce;
                const Vector3 at =
                    origin - up * (wheel.extension_ + wheel.radius_ - wheel.forceAppPointDistance_);
                rigid.applyForce(ToBt(force), ToBt(at - com));
                if (other != nullptr) {
                    other->activate();
                    other->applyForce(ToBt(-force), ToBt(at) - other->getCenterOfMassPosition());
                }
                if (result.held) {
                    const btVector3 onGround =
                        other == nullptr
                            ? btVector3(0, 0, 0)
                            : other->getVelocityInLocalPoint(ToBt(at) - other->getCenterOfMassPosition());
                    heldContacts_.push_back({ToBt(at - com), ToBt(forward), ToBt(n),
                                             onGround.dot(ToBt(forward)), result.forwardForce, result.holdLow,
                                             result.holdHigh});
                    heldGrounds_.push_back(other);
                }
                wheel.hit_ = {ground.point,   n, forward, side, load, result.forwardSlip, result.sidewaysSlip,
                              ground.collider};
            } else {
                // A held body's wheels roll with the ground and push nothing.
                wheel.spin_ = Vector3::Dot(velocity, forward) / wheel.radius_;
                wheel.hit_ = {ground.point, n, forward, side, load, 0.0f, 0.0f, ground.collider};
            }
        }
        wheel.spinAngle_ = Mathf::Repeat(wheel.spinAngle_ + wheel.spin_ * dt * Mathf::Rad2Deg, 360.0f);
    }
    if (!heldContacts_.empty()) ApplyHolding(rigid, dt);
}

void PhysicsWorld::ApplyHolding(btRigidBody& rigid, float dt) {
    // The body as Bullet will integrate it: every force of this step is in its totals by now.
    BodyResponse body;
    body.inverseMass = rigid.getInvMass();
    body.linear = rigid.getLinearVelocity() + rigid.getTotalForce() * (body.inverseMass * dt);
    body.inverseInertia = rigid.getInvInertiaTensorWorld();
    body.angular = rigid.getAngularVelocity() + body.inverseInertia * rigid.getTotalTorque() * dt;
    body.linearFactor = rigid.getLinearFactor();
    body.angularFactor = rigid.getAngularFactor();
    ShareHolding(body, dt, heldContacts_);
    for (std::size_t i = 0; i < heldContacts_.size(); ++i) {
        const HeldContact& held = heldContacts_[i];
        if (held.extra == 0) continue;
        const btVector3 force = held.direction * held.extra;
        rigid.applyForce(force, held.arm);
        if (btRigidBody* ground = heldGrounds_[i])
            ground->applyForce(
                -force, held.arm + rigid.getCenterOfMassPosition() - ground->getCenterOfMassPosition());
    }
    heldContacts_.clear();
    heldGrounds_.clear();
}

}  // namespace detail
}  // namespace engine
