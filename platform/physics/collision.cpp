/*
 * Answers questions about the other side of a contact by going through the stored collider
 * reference at each call, so the results follow that collider's present object and body, and an
 * empty reference gives empty results.
 */
#include "platform/physics/collision.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {

Collision::Collision(Ref<Collider> other, Vector3 relativeVelocity, Vector3 impulse,
                     std::vector<ContactPoint> contacts)
    : collider_(std::move(other)),
      relativeVelocity_(relativeVelocity),
      impulse_(impulse),
      contacts_(std::move(contacts)) {
}

Ref<GameObject> Collision::gameObject() const {
    return collider_ ? Ref<GameObject>(&collider_->gameObject()) : Ref<GameObject>();
}

Ref<Transform> Collision::transform() const {
    return collider_ ? Ref<Transform>(&collider_->transform()) : Ref<Transform>();
}

Ref<Rigidbody> Collision::rigidbody() const {
    return collider_ ? collider_->attachedRigidbody() : Ref<Rigidbody>();
}

const std::string& Collision::tag() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string untagged = "Untagged";
    return collider_ ? collider_->tag() : untagged;
}

}  // namespace engine
