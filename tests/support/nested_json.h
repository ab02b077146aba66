#pragma once
// Generated JSON for the nesting limits of the readers (platform/scene/json_file.h).

#include <string>
#include <string_view>

namespace testing_support {

// `depth` arrays inside one another around `inner`.
inline std::string NestedArrays(int depth, std::string_view inner = "") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

// `depth` scene objects, each the only child of the one before.
inline std::string NestedChildren(int depth) {
    std::string opening;
    std::string closing;
    for (int i = 0; i < depth; ++i) {
        opening += R"({"name": "N", "children": [)";
        closing += "]}";
    }
    return opening + "{}" + closing;
}

}  // namespace testing_support
