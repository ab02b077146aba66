#include "platform/scene/asset_paths.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {
std::optional<std::filesystem::path>& ChosenRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}
}  // namespace

void AssetPaths::SetRoot(std::filesystem::path directory) {
    ChosenRoot() = std::move(directory);
}

std::filesystem::path AssetPaths::Root() {
    if (ChosenRoot()) return *ChosenRoot();
    if (const char* fromEnvironment = std::getenv("BUSGAME_ASSETS");
        fromEnvironment != nullptr && *fromEnvironment) {
        return fromEnvironment;
    }
    return "assets";
}

}  // namespace engine
