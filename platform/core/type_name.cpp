/*
 * Turns a compiler type name into a short readable one and caches it per type behind a mutex.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    // If demangling fails, the raw name is used.
    std::string name = status == 0 && text ? text.get() : mangled;
    // Drop namespaces of the outermost name only; template arguments keep theirs.
    const auto templateStart = name.find('<');
    // Searching back from the first '<' turns "engine::Ref<engine::Transform>" into
    // "Ref<engine::Transform>".
    const auto lastScope = name.rfind("::", templateStart);
    if (lastScope != std::string::npos) name.erase(0, lastScope + 2);
    return name;
}

}  // namespace

std::string_view TypeName(const std::type_info& type) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> names;
    std::lock_guard lock(mutex);
    // Entries are never erased and map nodes do not move on rehash, so returned views stay valid
    // after the lock is released.
    auto [it, inserted] = names.try_emplace(std::type_index(type));
    if (inserted) it->second = Demangle(type.name());
    return it->second;
}

}  // namespace engine
