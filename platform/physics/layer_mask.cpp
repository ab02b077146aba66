/*
 * Translates between layer names and numbers through a fixed table whose index is the layer
 * number, and combines named layers into a bit mask.
 */
#include "platform/physics/layer_mask.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 32> kLayerNames{"Default", "TransparentFX", "Ignore Raycast",
                                                       "",        "Water",         "UI"};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unfilled table entries are empty, so an empty name would otherwise match one.
    if (name.empty()) return -1;
    for (int i = 0; i < static_cast<int>(kLayerNames.size()); ++i)
        if (kLayerNames[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(kLayerNames.size())) return {};
    return std::string(kLayerNames[layer]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // "Water" is 4 and "UI" is 5, so both together give 16 + 32 = 48.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace engine
