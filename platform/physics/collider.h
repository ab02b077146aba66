#pragma once
// Collider: a shape on a GameObject that the physics world collides, triggers and ray-casts
// against. Colliders on an object with a Rigidbody, or below one, move with that body (all of
// them form one compound body); the others are static and follow their transform when it is moved.
// A trigger takes part in no collisions and reports overlaps instead (OnTriggerEnter/Stay/Exit,
// when at least one side has a rigid body, kinematic ones included).
//
// The world reads a collider's shape when it goes live (enabled, object active) and again after
// any setter of its shape; disabling, deactivating or destroying it removes it and sends the exits
// of the pairs it leaves. Moving a collider relative to its rigid body is not followed.

#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/copy_rules.h"
#include "platform/core/math/vector3.h"
#include "platform/core/ref.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/ray.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
struct RaycastHit;

namespace detail {
struct ColliderTie;
struct ShapeBuild;
}  // namespace detail

class Collider : public Behaviour {
  public:
    ~Collider() override;

    // Role
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // The body this collider moves with, if any.
    Ref<Rigidbody> attachedRigidbody() const;

    // Surface
    Ref<PhysicMaterial> sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(Ref<PhysicMaterial> material);
    // This collider's own copy of its material (of a default one when it has none).
    PhysicMaterial& material();

    // Queries: the closest hit of the ray on this collider alone, triggers included.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // What the physics world reads: the shape at the given world scale, or none (a wheel has no
    // shape of its own); the surface in effect, without making the instance copy.
    virtual detail::ShapeBuild BuildShape(Vector3 scale) const = 0;
    const PhysicMaterial& surface() const;

  protected:
    Collider();
    Collider(const Collider& other);

    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this from their shape setters.
    void ShapeChanged();

  private:
    bool isTrigger_ = false;
    Ref<PhysicMaterial> sharedMaterial_;
    Fresh<std::unique_ptr<PhysicMaterial>> instanceMaterial_;  // made on demand, by a copy too
    Owned<detail::ColliderTie> tie_;                           // to the world's record while live
};

}  // namespace engine
