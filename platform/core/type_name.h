#pragma once
// Readable class names for log lines and error messages: the demangled name of a type without its
// namespaces ("engine::Transform" -> "Transform", "game::Endpoint" -> "Endpoint"). Names are
// computed once per type and kept for the process, so the returned view never dangles.

#include <string_view>
#include <typeinfo>

namespace engine {

std::string_view TypeName(const std::type_info& type);

template <class T>
std::string_view TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine
