#include "platform/physics/collider.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {

const PhysicMaterial& DefaultSurface() {
    static const PhysicMaterial surface("Default");
    return surface;
}

}  // namespace

Collider::Collider() : state_(std::make_unique<detail::ColliderState>()) {}

// A copy starts outside the world with its own shape settings and no material instance.
Collider::Collider(const Collider& other)
    : Behaviour(other),
      isTrigger_(other.isTrigger_),
      sharedMaterial_(other.sharedMaterial_),
      state_(std::make_unique<detail::ColliderState>()) {}

Collider::~Collider() {
    if (state_->live)
        if (auto* world = detail::PhysicsWorld::Existing()) world->ColliderGone(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    // A placed collider knows its body (or that it has none); only others need the search.
    if (state_->placement != detail::ColliderRole::None) return Ref<Rigidbody>(state_->body);
    return GetComponentInParent<Rigidbody>();
}

void Collider::SetSharedMaterial(Ref<PhysicMaterial> material) {
    sharedMaterial_ = std::move(material);
    instanceMaterial_.reset();
}

PhysicMaterial& Collider::material() {
    if (!instanceMaterial_) {
        const PhysicMaterial& from = sharedMaterial_ ? *sharedMaterial_ : DefaultSurface();
        instanceMaterial_ = std::make_unique<PhysicMaterial>(from);
        instanceMaterial_->SetName(from.name() + " (Instance)");
    }
    return *instanceMaterial_;
}

const PhysicMaterial& Collider::surface() const {
    if (instanceMaterial_) return *instanceMaterial_;
    if (const PhysicMaterial* shared = sharedMaterial_.get()) return *shared;
    return DefaultSurface();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    auto* world = detail::PhysicsWorld::Existing();
    if (world == nullptr || !state_->live || !(maxDistance > 0.0f)) return false;
    world->Refresh();
    const float reach = maxDistance < Physics::kMaxRayDistance ? maxDistance : Physics::kMaxRayDistance;
    return world->RayAgainst(*this, ray.origin, ray.GetPoint(reach), hit);
}

void Collider::OnEnable() { detail::PhysicsWorld::Instance().ColliderLive(*this); }

void Collider::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->ColliderGone(*this);
}

void Collider::ShapeChanged() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->ColliderChanged(*this);
}

}  // namespace engine
