#pragma once
// Layers: each GameObject is on one of 32 layers (GameObject::layer); queries take a bit mask of
// the layers they see. The names are the original engine's built-in ones; the project defines no
// others yet, so unnamed layers have the empty name and NameToLayer gives -1 for unknown names.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
