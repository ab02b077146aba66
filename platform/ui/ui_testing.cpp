/*
 * Turns an object or its path into a screen point and sends pointer events there through
 * EventSystem.
 */
#include "platform/ui/ui_testing.h"

#include <stdexcept>
#include <string>

#include "platform/core/callback_guard.h"
#include "platform/core/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui_testing {
namespace {

// Shared by press, release and click, so a release refers to the same pointer as the press before
// it.
constexpr int kTestPointer = 90;

GameObject& Resolve(std::string_view path) {
    const Ref<GameObject> found = GameObject::Find(path);
    if (!found) throw std::invalid_argument("no active object at '" + std::string(path) + "'");
    return *found;
}

}  // namespace

Vector2 CentreOf(const GameObject& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    if (rect == nullptr) throw std::invalid_argument("'" + HierarchyPath(object) + "' has no RectTransform");
    const auto corners = rect->GetWorldCorners();
    // The midpoint of two opposite corners is the centre even when the rectangle is rotated: (0,
    // 0) and (200, 100) give (100, 50).
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return {centre.x, centre.y};
}

bool Click(const GameObject& object) {
    return EventSystem::PointerClick(kTestPointer, CentreOf(object)).get() == &object;
}

bool Click(std::string_view path) {
    return Click(Resolve(path));
}

void PointerDown(std::string_view path) {
    const GameObject& object = Resolve(path);
    EventSystem::PointerDown(kTestPointer, CentreOf(object));
}

void PointerUp(std::string_view path) {
    // Looked up afresh, so an object that moved since the press is released at its new centre.
    const GameObject& object = Resolve(path);
    EventSystem::PointerUp(kTestPointer, CentreOf(object));
}

}  // namespace engine::ui_testing
