#include "platform/scene/asset_paths.h"

#include <cstdlib>
#include <optional>

#include "platform/core/process_state.h"

namespace engine {
namespace {

// None chosen after an engine reset.
std::optional<std::filesystem::path>& ChosenRoot() {
    static ProcessState<std::optional<std::filesystem::path>> root("AssetPaths");
    return *root;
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
