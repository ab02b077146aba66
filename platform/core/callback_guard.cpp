/*
 * Describes where a component sits in the hierarchy and logs failed callbacks with that
 * description.
 */
#include "platform/core/callback_guard.h"

#include <fmt/format.h>

#include "platform/core/game_object.h"
#include "platform/core/type_name.h"

namespace engine {

std::string HierarchyPath(const GameObject& object) {
    std::string path = object.name();
    // Climbs from the object and prepends each name: "Leaf", "Child/Leaf", "Root/Child/Leaf". A
    // root gives just its own name.
    for (auto parent = object.transform().parent(); parent; parent = parent->parent()) {
        path = parent->gameObject().name() + "/" + path;
    }
    return path;
}

std::string CallbackContext(const Component& component) {
    return fmt::format("{} ({})", HierarchyPath(component.gameObject()), TypeName(typeid(component)));
}

namespace detail {

// A null error means something other than a std::exception was thrown, so no message is available.
void LogCallbackFailure(const Component& component, const std::exception* error) {
    if (error != nullptr) {
        Debug::LogException(*error, CallbackContext(component));
    } else {
        Debug::LogError(CallbackContext(component) + ": unknown exception");
    }
}

}  // namespace detail
}  // namespace engine
