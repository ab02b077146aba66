#pragma once
// The exception boundary around every callback into scripts and engine components: an exception
// is logged with Debug::LogException and the object's place ("Root/Child (TypeName)") as context,
// and the caller goes on. Other areas send their messages (physics triggers, UI clicks) through
// InvokeGuarded so failures look the same everywhere.

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace engine {

class Component;
class GameObject;

// "Root/Child/Leaf": the object's names from its scene root down.
std::string HierarchyPath(const GameObject& object);
// "Root/Child (TypeName)" for a component.
std::string CallbackContext(const Component& component);

namespace detail {
void LogCallbackFailure(const Component& component, const std::exception* error);
}

template <class F>
bool InvokeGuarded(const Component& component, F&& call) noexcept {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        detail::LogCallbackFailure(component, &error);
    } catch (...) {
        detail::LogCallbackFailure(component, nullptr);
    }
    return false;
}

}  // namespace engine
