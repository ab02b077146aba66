/*
 * Makes a Bullet rigid body from a body record and adjusts it when settings change. BuildBody
 * takes the body out of the world, settles the centre of mass, builds a shape around it, applies
 * the settings and adds the body again; MoveCenterOfMass and UpdateMass alter a body that is
 * already there. Bullet's transform is the object's frame shifted by com, so com, the child
 * transforms and the world transform have to change together.
 */
#include "platform/physics/compound_body.h"

#include <algorithm>
#include <optional>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine::detail {
namespace {

// Sleeping thresholds (m/s, rad/s): low enough that a slowly creeping vehicle stays awake.
constexpr btScalar kSleepLinear = 0.05f;
constexpr btScalar kSleepAngular = 0.05f;

// A body without children still needs some inertia to turn under forces.
btVector3 LocalInertia(const btCollisionShape& shape, btScalar mass) {
    // Bullet reads a zero inertia component as infinite, which would lock rotation about that
    // axis. A mass of 10 gives 1 on each axis.
    if (dynamic_cast<const btEmptyShape*>(&shape) != nullptr) return btVector3(1, 1, 1) * (0.1f * mass);
    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(mass, inertia);
    return inertia;
}

// Weights the middle of each child's bounding box by the box's volume: volume 1 at x = 0 and
// volume 3 at x = 4 give x = 12 / 4 = 3. The floor of 1e-9 keeps a flat child from weighing
// nothing. Entries must not be null.
Vector3 ChildrenCentre(const std::vector<ColliderState*>& children) {
    double weight = 0.0;
    Vector3 sum;
    for (const ColliderState* child : children) {
        btVector3 lo, hi;
        child->build.shape->getAabb(child->inObject, lo, hi);
        const btVector3 extent = hi - lo;
        const double volume = std::max(double(extent.x()) * extent.y() * extent.z(), 1e-9);
        sum += FromBt((lo + hi) * 0.5f) * static_cast<float>(volume);
        weight += volume;
    }
    return weight > 0.0 ? sum / static_cast<float>(weight) : Vector3();
}

btVector3 Freedom(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
    return btVector3(HasFlag(c, x) ? 0 : 1, HasFlag(c, y) ? 0 : 1, HasFlag(c, z) ? 0 : 1);
}

}  // namespace

btTransform ObjectFrame(const BodyState& body) {
    return body.rigid->getWorldTransform() * Shift(-body.com);
}

btTransform ColliderPose(const ColliderState& collider) {
    if (collider.object) return collider.object->getWorldTransform();
    if (collider.body != nullptr && collider.body->rigid)
        return ObjectFrame(*collider.body) * collider.inObject;
    return PoseOf(collider.owner.transform()) * Shift(collider.build.offset);
}

void TakeOut(btDynamicsWorld& world, BodyState& body) {
    if (!body.inWorld) return;
    body.tie.KeepVelocities();
    world.removeRigidBody(body.rigid.get());
    body.inWorld = false;
}

void BuildBody(btDynamicsWorld& world, BodyState& state) {
    const Rigidbody& body = state.owner;
    state.needsBuild = false;
    // Must come before the shape is replaced, because the rigid body points at the old shape until
    // setCollisionShape below. It also saves the velocities that the dynamic branch reads back
    // from the tie.
    TakeOut(world, state);
    // The loops below dereference each child, and MoveCenterOfMass relies on compound child i
    // being children[i].
    std::erase(state.children, static_cast<ColliderState*>(nullptr));

    const std::optional<Vector3> chosen = body.centerOfMassOverride();
    const Vector3 com = chosen ? *chosen : ChildrenCentre(state.children);
    state.com = com;

    if (state.children.empty()) {
        state.shape = std::make_unique<btEmptyShape>();
    } else {
        auto compound = std::make_unique<btCompoundShape>(state.children.size() > 4);
        for (const ColliderState* child : state.children)
            compound->addChildShape(Shift(-com) * child->inObject, child->build.shape.get());
        state.shape = std::move(compound);
    }
    const bool kinematic = body.isKinematic();
    const btScalar mass = kinematic ? 0.0f : body.mass();
    const btVector3 inertia = kinematic ? btVector3(0, 0, 0) : LocalInertia(*state.shape, body.mass());

    const btTransform pose = PoseOf(body.transform()) * Shift(com);
    if (!state.rigid) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, state.shape.get(), inertia);
        state.rigid = std::make_unique<btRigidBody>(info);
    } else {
        state.rigid->setCollisionShape(state.shape.get());
        state.rigid->setMassProps(mass, inertia);
        state.rigid->updateInertiaTensor();
    }
    btRigidBody& rigid = *state.rigid;
    rigid.setUserPointer(&state.link);
    rigid.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the difference between this transform and
    // the world transform, so unequal ones would turn the placement into motion.
    rigid.setInterpolationWorldTransform(pose);
    rigid.setDamping(0.0f, 0.0f);
    rigid.setSleepingThresholds(kSleepLinear, kSleepAngular);
    // Has to follow the mass: Bullet marks a body of zero mass as static, and this assignment
    // replaces that flag.
    rigid.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    rigid.setFlags(body.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    using C = RigidbodyConstraints;
    const C c = body.constraints();
    rigid.setLinearFactor(Freedom(c, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    rigid.setAngularFactor(Freedom(c, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    if (kinematic) {
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setLinearVelocity(ToBt(state.tie.velocity));
        rigid.setAngularVelocity(ToBt(state.tie.angularVelocity));
        // Forced, because setActivationState has no effect on a body still at DISABLE_DEACTIVATION
        // from being kinematic.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0.0f);
    }
    world.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // addRigidBody gives a dynamic body the world's gravity unless the flag above forbids it; a
    // body that had gravity before would keep its old value without this reset.
    if (!body.useGravity()) rigid.setGravity(btVector3(0, 0, 0));
    state.inWorld = true;
    state.seenVersion = body.transform().version();
    const btTransform frame = ObjectFrame(state);
    // Riders have collision objects of their own outside the compound, so they are placed
    // separately.
    for (ColliderState* rider : state.riders) rider->object->setWorldTransform(frame * rider->inObject);
}

void MoveCenterOfMass(BodyState& state) {
    if (!state.inWorld || state.needsBuild) return;
    const Vector3 com = state.owner.centerOfMassOverride().value_or(state.com);
    if (com.x == state.com.x && com.y == state.com.y && com.z == state.com.z) return;
    // Taken before com changes, since ObjectFrame uses it. With an unrotated object at y = 2,
    // moving com from y = 1 to y = 3 moves Bullet's body from 3 to 5 while the object stays at 2.
    const btTransform object = ObjectFrame(state);
    state.com = com;
    if (auto* compound = dynamic_cast<btCompoundShape*>(state.shape.get())) {
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            const ColliderState* child = state.children[static_cast<std::size_t>(i)];
            if (child == nullptr) continue;
            compound->updateChildTransform(i, Shift(-com) * child->inObject,
                                           i + 1 == compound->getNumChildShapes());
        }
    }
    const btTransform moved = object * Shift(com);
    state.rigid->setWorldTransform(moved);
    state.rigid->setInterpolationWorldTransform(moved);
}

void UpdateMass(BodyState& state) {
    const float mass = state.owner.mass();
    state.rigid->setMassProps(mass, LocalInertia(*state.shape, mass));
    // setMassProps sets only the inertia in the body's own axes; this carries it over to the world
    // tensor the solver uses.
    state.rigid->updateInertiaTensor();
}

}  // namespace engine::detail
