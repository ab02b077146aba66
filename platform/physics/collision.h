#pragma once
// Collision: what OnCollisionEnter/Stay/Exit tell a script about a contact, seen from its side:
// the other collider, its object, tag and rigid body, the contact points (normals pointing from
// the other collider towards this one) and the relative velocity (the other body's velocity minus
// this one's at the first contact, taken before the step resolved the contact). For an exit the
// contact list is empty.

#include <string>
#include <vector>

#include "platform/core/math/vector3.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"

namespace engine {

class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

class Collision {
  public:
    Collision(Ref<Collider> other, Vector3 relativeVelocity, Vector3 impulse,
              std::vector<ContactPoint> contacts);

    // The other side
    Ref<Collider> collider() const { return collider_; }
    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
    Ref<Rigidbody> rigidbody() const;
    const std::string& tag() const;  // the other object's tag; "Untagged" once it is gone

    // The contact
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    Vector3 impulse() const { return impulse_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    // Throws std::out_of_range for a bad index.
    const ContactPoint& GetContact(int index) const { return contacts_.at(static_cast<std::size_t>(index)); }

  private:
    Ref<Collider> collider_;
    Vector3 relativeVelocity_;
    Vector3 impulse_;
    std::vector<ContactPoint> contacts_;
};

}  // namespace engine
