/*
 * Forwards a component's identity to its owning object, so these calls need gameObject_ to be set
 * by attachment first.
 */
#include "platform/core/component.h"

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetName(std::string name) {
    gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Behaviour::SetEnabled(bool value) {
    // The lifecycle makes the change, since OnEnable or OnDisable may have to be sent along with
    // the flag.
    detail::Lifecycle::SetEnabled(*this, value);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabledFlag_ && gameObject().activeInHierarchy();
}

}  // namespace engine
