#pragma once
// Test helpers that press UI controls the way a player would: through the pointer router, so
// whatever covers a control or switches it off applies. Pointer id 90 is reserved for them.

#include <string_view>

#include "platform/core/math/vector2.h"

namespace engine {

class GameObject;

namespace ui_testing {

// The screen point at the centre of the object's RectTransform. Throws std::invalid_argument when
// the object has none.
Vector2 CentreOf(const GameObject& object);

// Clicks the centre of the object at `path` (GameObject::Find rules; active objects only). True
// when the click reached a click handler on that object; false when something else took it or
// nothing did. Throws std::invalid_argument when there is no such object or it has no
// RectTransform.
bool Click(std::string_view path);
bool Click(const GameObject& object);

// Presses and holds / releases the centre of the object at `path`.
void PointerDown(std::string_view path);
void PointerUp(std::string_view path);

}  // namespace ui_testing
}  // namespace engine
