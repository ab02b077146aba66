#include "platform/physics/physics_world.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/process_state.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_raycast.h"
#include "platform/physics/wheel_collider.h"

namespace engine::detail {
namespace {

std::unique_ptr<PhysicsWorld>& Slot() {
    static ProcessState<std::unique_ptr<PhysicsWorld>> world("physics world");
    return *world;
}

// Sleeping thresholds (m/s, rad/s): low enough that a slowly creeping vehicle stays awake.
constexpr btScalar kSleepLinear = 0.05f;
constexpr btScalar kSleepAngular = 0.05f;

bool IsDynamic(const Rigidbody* body) {
    return body != nullptr && !body->isKinematic();
}

ObjectLink* LinkOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<ObjectLink*>(object->getUserPointer()) : nullptr;
}

// Pairs Bullet should look at: never a body with its own triggers; static or kinematic against
// static or kinematic only when a trigger with a body is involved (nothing else can report).
class OverlapFilter final : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const ObjectLink* a = LinkOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
        const ObjectLink* b = LinkOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
        if (a == nullptr || b == nullptr) return false;
        if (a->body != nullptr && a->body == b->body) return false;
        if (IsDynamic(a->body) || IsDynamic(b->body)) return true;
        const bool triggerA = a->collider != nullptr && a->collider->isTrigger();
        const bool triggerB = b->collider != nullptr && b->collider->isTrigger();
        return (triggerA || triggerB) && (a->body != nullptr || b->body != nullptr);
    }
};

// Friction and bounciness of a contact: the averages of the two surfaces.
bool CombineSurfaces(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                     const btCollisionObjectWrapper* wrap1, int, int index1) {
    const Collider* a = PhysicsWorld::ResolveCollider(wrap0->getCollisionObject(), index0);
    const Collider* b = PhysicsWorld::ResolveCollider(wrap1->getCollisionObject(), index1);
    if (a == nullptr || b == nullptr) return false;
    const PhysicMaterial& sa = PhysicsWorld::SurfaceOf(*a);
    const PhysicMaterial& sb = PhysicsWorld::SurfaceOf(*b);
    point.m_combinedFriction = 0.5f * (sa.dynamicFriction + sb.dynamicFriction);
    point.m_combinedRestitution = 0.5f * (sa.bounciness + sb.bounciness);
    return true;
}

btTransform PoseOf(const Transform& transform) {
    return ToBt(transform.position(), transform.rotation());
}

btTransform Shift(Vector3 offset) {
    return btTransform(btQuaternion::getIdentity(), ToBt(offset));
}

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<PhysicsWorld>();
    return *slot;
}

PhysicsWorld* PhysicsWorld::Existing() {
    return Slot().get();
}

PhysicsWorld::PhysicsWorld() : filter_(std::make_unique<OverlapFilter>()) {
    world_.getPairCache()->setOverlapFilterCallback(filter_.get());
    world_.setGravity(ToBt(PhysicsSettings::Current().gravity));
    world_.setForceUpdateAllAabbs(false);
    world_.setInternalTickCallback(&PhysicsWorld::PreTick, this, true);
    world_.setInternalTickCallback(&PhysicsWorld::PostTick, this, false);
    gContactAddedCallback = &CombineSurfaces;
}

PhysicsWorld::~PhysicsWorld() {
    contacts_.Clear();
    for (Collider* collider : std::vector<Collider*>(colliders_)) {
        Unplace(*collider);
        collider->state_->live = false;
    }
    for (Rigidbody* body : std::vector<Rigidbody*>(bodies_)) {
        RemoveBody(*body);
        body->state_->live = false;
    }
}

const PhysicMaterial& PhysicsWorld::SurfaceOf(const Collider& collider) {
    return collider.surface();
}

const BodyState& PhysicsWorld::StateOf(const Rigidbody& body) {
    return *body.state_;
}

// ---- Components coming and going

void PhysicsWorld::ColliderLive(Collider& collider) {
    ColliderState& state = *collider.state_;
    if (state.live) return;
    state.live = true;
    state.shapeDirty = true;
    colliders_.push_back(&collider);
    dirty_ = true;
}

void PhysicsWorld::ColliderGone(Collider& collider) {
    ColliderState& state = *collider.state_;
    if (!state.live) return;
    contacts_.ColliderLeaving(*this, collider);
    Unplace(collider);
    state.live = false;
    std::erase(colliders_, &collider);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (!collider.state_->live) return;
    // Leaving and coming back sends the exits of the pairs whose kind or shape changed; the step
    // finds what still touches.
    contacts_.ColliderLeaving(*this, collider);
    Unplace(collider);
    collider.state_->shapeDirty = true;
    dirty_ = true;
}

void PhysicsWorld::BodyLive(Rigidbody& body) {
    BodyState& state = *body.state_;
    if (state.live) return;
    state.live = true;
    state.needsBuild = true;
    state.link.body = &body;
    bodies_.push_back(&body);
    dirty_ = true;
}

void PhysicsWorld::BodyGone(Rigidbody& body) {
    BodyState& state = *body.state_;
    if (!state.live) return;
    for (Collider* collider : colliders_)
        if (collider->state_->body == &body) {
            contacts_.ColliderLeaving(*this, *collider);
            Unplace(*collider);
        }
    RemoveBody(body);
    state.live = false;
    std::erase(bodies_, &body);
    dirty_ = true;
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
    if (!body.state_->live) return;
    body.state_->needsBuild = true;
    dirty_ = true;
}

void PhysicsWorld::BodyCenterOfMassChanged(Rigidbody& body) {
    BodyState& state = *body.state_;
    if (!state.inWorld || state.needsBuild) return;
    const Vector3 com = body.centerOfMassSet_ ? body.centerOfMass_ : state.com;
    if (com.x == state.com.x && com.y == state.com.y && com.z == state.com.z) return;
    // The object stays where it is; the compound's children and the body frame shift instead.
    const btTransform object = state.rigid->getWorldTransform() * Shift(-state.com);
    state.com = com;
    if (auto* compound = dynamic_cast<btCompoundShape*>(state.shape.get())) {
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            const Collider* child = state.children[static_cast<std::size_t>(i)];
            if (child == nullptr) continue;
            compound->updateChildTransform(i, Shift(-com) * child->state_->inObject,
                                           i + 1 == compound->getNumChildShapes());
        }
    }
    const btTransform moved = object * Shift(com);
    state.rigid->setWorldTransform(moved);
    state.rigid->setInterpolationWorldTransform(moved);
}

// ---- Placement

Collider* PhysicsWorld::ResolveCollider(const btCollisionObject* object, int childIndex) {
    const ObjectLink* link = LinkOf(object);
    if (link == nullptr) return nullptr;
    if (link->collider != nullptr) return link->collider;
    if (link->body == nullptr) return nullptr;
    const auto& children = link->body->state_->children;
    if (childIndex < 0 || childIndex >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(childIndex)];
}

btTransform PhysicsWorld::ColliderWorldTransform(const Collider& collider) {
    const ColliderState& state = *collider.state_;
    if (state.object) return state.object->getWorldTransform();
    if (state.body != nullptr && state.body->state_->rigid) {
        const BodyState& body = *state.body->state_;
        return body.rigid->getWorldTransform() * Shift(-body.com) * state.inObject;
    }
    return PoseOf(collider.transform()) * Shift(state.build.offset);
}

void PhysicsWorld::Refresh() {
    if (!dirty_) return;
    dirty_ = false;
    for (Collider* collider : colliders_) {
        ColliderState& state = *collider->state_;
        Rigidbody* body = nullptr;
        for (const Transform* at = &collider->transform(); at != nullptr && body == nullptr;
             at = at->parent().get()) {
            auto found = at->gameObject().GetComponent<Rigidbody>();
            if (found && found->state_->live) body = found.get();
        }
        const bool wheel = dynamic_cast<WheelCollider*>(collider) != nullptr;
        const ColliderRole wanted = wheel                   ? ColliderRole::Wheel
                                    : body == nullptr       ? ColliderRole::Static
                                    : collider->isTrigger() ? ColliderRole::Rider
                                                            : ColliderRole::Child;
        if (state.placement == wanted && state.body == body && !state.shapeDirty) continue;
        Unplace(*collider);
        state.body = body;
        state.placement = wanted;
        Place(*collider);
    }
    for (Rigidbody* body : bodies_)
        if (body->state_->needsBuild) BuildBody(*body);
}

void PhysicsWorld::Place(Collider& collider) {
    ColliderState& state = *collider.state_;
    state.shapeDirty = false;
    state.link = {state.body, &collider};
    if (state.placement == ColliderRole::Wheel) {
        if (state.body != nullptr)
            state.body->state_->wheels.push_back(static_cast<WheelCollider*>(&collider));
        return;
    }
    const Transform& transform = collider.transform();
    state.builtScale = transform.lossyScale();
    state.build = collider.BuildShape(state.builtScale);
    if (!state.build.shape) return;
    state.build.shape->setUserPointer(&collider);
    if (state.body != nullptr) {
        BodyState& body = *state.body->state_;
        const btTransform object = PoseOf(state.body->transform());
        state.inObject = object.inverse() * PoseOf(transform) * Shift(state.build.offset);
        if (state.placement == ColliderRole::Child) {
            body.children.push_back(&collider);
            body.needsBuild = true;
            return;
        }
        body.riders.push_back(&collider);
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(state.build.shape.get());
    object->setUserPointer(&state.link);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (state.placement == ColliderRole::Rider) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        object->setActivationState(DISABLE_DEACTIVATION);
        const BodyState& body = *state.body->state_;
        object->setWorldTransform(body.rigid && body.inWorld
                                      ? body.rigid->getWorldTransform() * Shift(-body.com) * state.inObject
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
    state.seenVersion = transform.version();
    state.object = std::move(object);
}

void PhysicsWorld::Unplace(Collider& collider) {
    ColliderState& state = *collider.state_;
    if (state.object) {
        world_.removeCollisionObject(state.object.get());
        state.object.reset();
    }
    if (state.body != nullptr) {
        BodyState& body = *state.body->state_;
        switch (state.placement) {
            case ColliderRole::Child:
                std::replace(body.children.begin(), body.children.end(), &collider,
                             static_cast<Collider*>(nullptr));
                body.needsBuild = true;
                dirty_ = true;
                break;
            case ColliderRole::Rider:
                std::erase(body.riders, &collider);
                break;
            case ColliderRole::Wheel:
                std::erase(body.wheels, static_cast<WheelCollider*>(&collider));
                break;
            default:
                break;
        }
    }
    if (auto* wheel = dynamic_cast<WheelCollider*>(&collider)) {
        wheel->grounded_ = false;
        wheel->hit_ = {};
    }
    state.placement = ColliderRole::None;
    state.body = nullptr;
    state.build = {};
    state.shapeDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    BodyState& state = *body.state_;
    if (state.inWorld) {
        state.velocity = FromBt(state.rigid->getLinearVelocity());
        state.angularVelocity = FromBt(state.rigid->getAngularVelocity());
        world_.removeRigidBody(state.rigid.get());
        state.inWorld = false;
    }
    state.rigid.reset();
    state.shape.reset();
    state.children.clear();
    state.riders.clear();
    state.wheels.clear();
    state.needsBuild = true;
}

void PhysicsWorld::BuildBody(Rigidbody& body) {
    BodyState& state = *body.state_;
    state.needsBuild = false;
    if (state.inWorld) {
        state.velocity = FromBt(state.rigid->getLinearVelocity());
        state.angularVelocity = FromBt(state.rigid->getAngularVelocity());
        world_.removeRigidBody(state.rigid.get());
        state.inWorld = false;
    }
    std::erase(state.children, static_cast<Collider*>(nullptr));

    // Centre of mass: as set, or the volume-weighted middle of the children's bounds.
    Vector3 com;
    if (body.centerOfMassSet_) {
        com = body.centerOfMass_;
    } else {
        double weight = 0.0;
        Vector3 sum;
        for (const Collider* child : state.children) {
            btVector3 lo, hi;
            child->state_->build.shape->getAabb(child->state_->inObject, lo, hi);
            const btVector3 extent = hi - lo;
            const double volume = std::max(double(extent.x()) * extent.y() * extent.z(), 1e-9);
            sum += FromBt((lo + hi) * 0.5f) * static_cast<float>(volume);
            weight += volume;
        }
        if (weight > 0.0) com = sum / static_cast<float>(weight);
    }
    state.com = com;

    const btScalar mass = body.isKinematic_ ? 0.0f : body.mass_;
    btVector3 inertia(0, 0, 0);
    if (state.children.empty()) {
        state.shape = std::make_unique<btEmptyShape>();
        inertia = btVector3(1, 1, 1) * (0.1f * body.mass_);
    } else {
        auto compound = std::make_unique<btCompoundShape>(state.children.size() > 4);
        for (const Collider* child : state.children)
            compound->addChildShape(Shift(-com) * child->state_->inObject, child->state_->build.shape.get());
        compound->calculateLocalInertia(body.mass_, inertia);
        state.shape = std::move(compound);
    }
    if (body.isKinematic_) inertia.setZero();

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
    rigid.setInterpolationWorldTransform(pose);
    rigid.setDamping(0.0f, 0.0f);
    rigid.setSleepingThresholds(kSleepLinear, kSleepAngular);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (body.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    rigid.setFlags(body.useGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
    const auto c = body.constraints_;
    rigid.setLinearFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                    HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                    HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
    rigid.setAngularFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                     HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                     HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
    if (body.isKinematic_) {
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setLinearVelocity(ToBt(state.velocity));
        rigid.setAngularVelocity(ToBt(state.angularVelocity));
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0.0f);
    }
    world_.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (!body.useGravity_) rigid.setGravity(btVector3(0, 0, 0));
    state.inWorld = true;
    state.seenVersion = body.transform().version();
    for (Collider* rider : state.riders)
        rider->state_->object->setWorldTransform(pose * Shift(-com) * rider->state_->inObject);
}

// ---- The step

void PhysicsWorld::SyncTransforms() {
    for (Rigidbody* body : bodies_) {
        BodyState& state = *body->state_;
        if (!state.inWorld) continue;
        const Transform& transform = body->transform();
        if (transform.version() == state.seenVersion) continue;
        state.seenVersion = transform.version();
        const btTransform pose = PoseOf(transform) * Shift(state.com);
        state.rigid->setWorldTransform(pose);
        state.rigid->setInterpolationWorldTransform(pose);
        if (!body->isKinematic_) state.rigid->activate(true);
        world_.updateSingleAabb(state.rigid.get());
    }
    for (Collider* collider : colliders_) {
        ColliderState& state = *collider->state_;
        if (state.placement != ColliderRole::Static || !state.object) continue;
        const Transform& transform = collider->transform();
        if (transform.version() == state.seenVersion) continue;
        state.seenVersion = transform.version();
        if (!(transform.lossyScale() == state.builtScale)) {
            state.shapeDirty = true;
            dirty_ = true;
            continue;
        }
        state.object->setWorldTransform(PoseOf(transform) * Shift(state.build.offset));
        world_.updateSingleAabb(state.object.get());
    }
    Refresh();
}

void PhysicsWorld::PreTick(btDynamicsWorld* world, btScalar dt) {
    auto& self = *static_cast<PhysicsWorld*>(world->getWorldUserInfo());
    for (Rigidbody* body : self.bodies_) {
        BodyState& state = *body->state_;
        if (!state.inWorld) continue;
        btRigidBody& rigid = *state.rigid;
        if (!body->isKinematic_ && rigid.isActive()) {
            rigid.setLinearVelocity(rigid.getLinearVelocity() / (1.0f + body->drag_ * dt));
            rigid.setAngularVelocity(rigid.getAngularVelocity() / (1.0f + body->angularDrag_ * dt));
        }
        state.stepLinear = rigid.getLinearVelocity();
        state.stepAngular = rigid.getAngularVelocity();
        const btTransform frame = rigid.getWorldTransform() * Shift(-state.com);
        for (Collider* rider : state.riders)
            rider->state_->object->setWorldTransform(frame * rider->state_->inObject);
        if (!state.wheels.empty()) self.SimulateWheels(*body, dt);
    }
}

void PhysicsWorld::PostTick(btDynamicsWorld* world, btScalar) {
    auto& self = *static_cast<PhysicsWorld*>(world->getWorldUserInfo());
    for (Rigidbody* body : self.bodies_) {
        BodyState& state = *body->state_;
        if (!state.inWorld || body->isKinematic_) continue;
        const btVector3 w = state.rigid->getAngularVelocity();
        const btScalar limit = body->maxAngularVelocity_;
        if (w.length2() > limit * limit) state.rigid->setAngularVelocity(w * (limit / w.length()));
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* body : bodies_) {
        BodyState& state = *body->state_;
        if (!state.inWorld || body->isKinematic_ || !state.rigid->isActive()) continue;
        const btTransform& pose = state.rigid->getWorldTransform();
        const Quaternion rotation = FromBt(pose.getRotation());
        Transform& transform = body->transform();
        transform.SetPositionAndRotation(FromBt(pose.getOrigin()) - rotation * state.com, rotation);
        state.seenVersion = transform.version();
    }
}

void PhysicsWorld::Step(float dt) {
    if (dt <= 0.0f) return;
    SyncTransforms();
    world_.stepSimulation(dt, 0, dt);
    WriteBack();
    contacts_.AfterStep(*this);
}

// ---- Queries

namespace {

class RayCallback final : public btCollisionWorld::RayResultCallback {
  public:
    RayCallback(const RayFilter& filter, const btVector3& from, const btVector3& to, bool all)
        : filter_(filter), from_(from), to_(to), all_(all) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectLink* link = LinkOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return link != nullptr && (filter_.skipBody == nullptr || link->body != filter_.skipBody);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const auto* info = result.m_localShapeInfo;
        const int child = info != nullptr && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
        Collider* collider = PhysicsWorld::ResolveCollider(result.m_collisionObject, child);
        // A ray that starts inside a collider does not see it.
        if (collider == nullptr || result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        if (collider->isTrigger() && !filter_.triggers) return m_closestHitFraction;
        if (((1u << (collider->gameObject().layer() & 31)) & static_cast<unsigned>(filter_.layerMask)) == 0)
            return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RaycastHit hit;
        hit.point = FromBt(from_.lerp(to_, result.m_hitFraction));
        hit.normal = FromBt(normal.normalized());
        hit.distance = (to_ - from_).length() * result.m_hitFraction;
        hit.collider = Ref<Collider>(collider);
        if (all_) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        closest = hit;
        return result.m_hitFraction;
    }

    std::vector<RaycastHit> hits;  // every hit, when asked for all
    RaycastHit closest;

  private:
    const RayFilter& filter_;
    btVector3 from_, to_;
    bool all_;
};

}  // namespace

bool PhysicsWorld::RayClosest(Vector3 from, Vector3 to, const RayFilter& filter, RaycastHit& hit) {
    RayCallback callback(filter, ToBt(from), ToBt(to), false);
    RaycastWorld(world_, ToBt(from), ToBt(to), callback);
    if (!callback.hasHit()) return false;
    hit = std::move(callback.closest);
    return true;
}

bool PhysicsWorld::RayClosestAmong(std::span<btCollisionObject* const> objects, Vector3 from, Vector3 to,
                                   const RayFilter& filter, RaycastHit& hit) {
    RayCallback callback(filter, ToBt(from), ToBt(to), false);
    RaycastObjects(objects, ToBt(from), ToBt(to), callback);
    if (!callback.hasHit()) return false;
    hit = std::move(callback.closest);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RayAll(Vector3 from, Vector3 to, const RayFilter& filter) {
    RayCallback callback(filter, ToBt(from), ToBt(to), true);
    RaycastWorld(world_, ToBt(from), ToBt(to), callback);
    std::stable_sort(callback.hits.begin(), callback.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return std::move(callback.hits);
}

bool PhysicsWorld::RayAgainst(const Collider& collider, Vector3 from, Vector3 to, RaycastHit& hit) {
    const ColliderState& state = *collider.state_;
    if (!state.build.shape) return false;
    const btCollisionObject* owner = state.object            ? state.object.get()
                                     : state.body != nullptr ? state.body->state_->rigid.get()
                                                             : nullptr;
    if (owner == nullptr) return false;
    const btTransform pose = ColliderWorldTransform(collider);
    btCollisionWorld::ClosestRayResultCallback callback(ToBt(from), ToBt(to));
    callback.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    RaycastShape(ToBt(from), ToBt(to), *owner, *state.build.shape, pose, callback);
    if (!callback.hasHit() || callback.m_closestHitFraction <= 0.0f) return false;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld.normalized());
    hit.distance = (to - from).magnitude() * callback.m_closestHitFraction;
    hit.collider = Ref<Collider>(const_cast<Collider*>(&collider));
    return true;
}

}  // namespace engine::detail
