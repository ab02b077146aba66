/*
 * Collects colliders as they enter and leave the trigger, and applies the ignore rules only when
 * Detected is asked. New ignores therefore also count for colliders that are already inside.
 */
#include "vehicle/bumper_detection_trigger.h"

#include <algorithm>

#include "platform/scene/reflection.h"

namespace vehicle {
namespace {
const auto registration = engine::RegisterComponent<BumperDetectionTrigger>("BumperDetectionTrigger");
}  // namespace

void BumperDetectionTrigger::SetIgnores(const std::vector<engine::Ref<engine::Transform>>& ignores,
                                        const std::vector<std::string>& ignoreTypes) {
    ignores_ = ignores;
    ignoreTypes_ = ignoreTypes;
}

engine::Ref<engine::Collider> BumperDetectionTrigger::Detected() const {
    // Entries stand in order of arrival, so the earliest one that counts wins. A reference can be
    // empty by now and is passed over.
    for (const auto& collider : *overlapping_) {
        if (collider && !collider->isTrigger() && !Ignored(*collider)) return collider;
    }
    return {};
}

void BumperDetectionTrigger::OnTriggerEnter(engine::Collider& other) {
    overlapping_->push_back(other);
}

void BumperDetectionTrigger::OnTriggerExit(engine::Collider& other) {
    // Drops empty references along with the collider that left, so they do not pile up.
    std::erase_if(*overlapping_, [&](const engine::Ref<engine::Collider>& collider) {
        return !collider || collider.get() == &other;
    });
}

bool BumperDetectionTrigger::Ignored(const engine::Collider& collider) const {
    const engine::Transform& place = collider.transform();
    const bool underIgnored = std::ranges::any_of(
        ignores_,
        [&](const engine::Ref<engine::Transform>& ignored) { return ignored && place.IsChildOf(*ignored); });
    if (underIgnored) return true;
    return std::ranges::any_of(ignoreTypes_, [&](const std::string& typeName) {
        // A type name that is not registered ignores nothing.
        const engine::TypeBinding* type = engine::ComponentRegistry::Find(typeName);
        return type != nullptr && type->FindOn(collider.gameObject()) != nullptr;
    });
}

}  // namespace vehicle
