#include "platform/physics/collider.h"

#include <limits>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ray_queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/asset_reader.h"
#include "platform/scene/reflection.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

const PhysicMaterial& DefaultSurface() {
    static const PhysicMaterial surface("Default");
    return surface;
}

// A physic material asset, named by its asset name:
//   VehGrassPhysics.json   {"dynamicFriction": 0.5, "staticFriction": 0.55, "bounciness": 0}
// Members left out keep the defaults. Its loader lives with the colliders, which are what name
// materials, so any program with colliders can load them.
std::unique_ptr<PhysicMaterial> LoadPhysicMaterial(const AssetFile& file) {
    const AssetReader reader(file, {"dynamicFriction", "staticFriction", "bounciness"});
    auto material = std::make_unique<PhysicMaterial>(file.name);
    constexpr double kUnbounded = std::numeric_limits<float>::max();
    const auto read = [&](std::string_view key, float& member, double most) {
        member = static_cast<float>(reader.Number(key, 0.0, most, member));
    };
    read("dynamicFriction", material->dynamicFriction, kUnbounded);
    read("staticFriction", material->staticFriction, kUnbounded);
    read("bounciness", material->bounciness, 1.0);
    return material;
}

const bool physicMaterials = [] {
    Resources::RegisterLoader<PhysicMaterial>(&LoadPhysicMaterial);
    return true;
}();

// The world's registry while the collider has a record there (and so a world exists).
detail::WorldRegistry* RegistryOf(const detail::ColliderTie& tie) {
    return tie.record != nullptr ? detail::PhysicsWorld::Registry() : nullptr;
}

}  // namespace

// Every collider type takes these; data cannot add the abstract base itself.
static const auto colliderType = RegisterComponent<Collider>("Collider")
                                     .Field("isTrigger", &Collider::SetIsTrigger)
                                     .Field("sharedMaterial", &Collider::SetSharedMaterial);

Collider::Collider() : tie_(std::make_unique<detail::ColliderTie>()) {
}

// A copy starts outside the world with its own shape settings and no material instance.
Collider::Collider(const Collider& other) = default;

Collider::~Collider() {
    if (auto* registry = RegistryOf(*tie_)) registry->ColliderGone(*tie_->record);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    // A placed collider knows its body (or that it has none); only others need the search.
    if (const detail::ColliderState* record = tie_->record;
        record != nullptr && record->placement != detail::ColliderRole::None)
        return Ref<Rigidbody>(record->body != nullptr ? &record->body->owner : nullptr);
    return GetComponentInParent<Rigidbody>();
}

void Collider::SetSharedMaterial(Ref<PhysicMaterial> material) {
    sharedMaterial_ = std::move(material);
    instanceMaterial_->reset();
}

PhysicMaterial& Collider::material() {
    std::unique_ptr<PhysicMaterial>& instance = *instanceMaterial_;
    if (!instance) {
        const PhysicMaterial& from = sharedMaterial_ ? *sharedMaterial_ : DefaultSurface();
        instance = std::make_unique<PhysicMaterial>(from);
        instance->SetName(from.name() + " (Instance)");
    }
    return *instance;
}

const PhysicMaterial& Collider::surface() const {
    if (const PhysicMaterial* instance = instanceMaterial_->get()) return *instance;
    if (const PhysicMaterial* shared = sharedMaterial_.get()) return *shared;
    return DefaultSurface();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    detail::WorldRegistry* registry = RegistryOf(*tie_);
    if (registry == nullptr || !(maxDistance > 0.0f)) return false;
    registry->Refresh();
    const float reach = maxDistance < Physics::kMaxRayDistance ? maxDistance : Physics::kMaxRayDistance;
    return detail::RayAgainst(*tie_->record, ray.origin, ray.GetPoint(reach), hit);
}

void Collider::OnEnable() {
    detail::PhysicsWorld::Instance().registry().ColliderLive(*this, *tie_);
}

void Collider::OnDisable() {
    if (auto* registry = RegistryOf(*tie_)) registry->ColliderGone(*tie_->record);
}

void Collider::ShapeChanged() {
    if (auto* registry = RegistryOf(*tie_)) registry->ColliderChanged(*tie_->record);
}

}  // namespace engine
