/*
 * Picks the folders that asset files are read from. The setters store a root and an overlay in one
 * process-wide Choice. Root and Overlay read it again on each call, so a later change shows at the
 * next lookup. Locate and SearchRoots both put the overlay ahead of the root.
 */
#include "platform/scene/asset_paths.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/process_state.h"

namespace engine {
namespace {

// None chosen after an engine reset.
struct Choice {
    std::optional<std::filesystem::path> root;
    std::optional<std::filesystem::path> overlay;
};

Choice& Chosen() {
    static ProcessState<Choice> chosen("AssetPaths");
    return *chosen;
}

}  // namespace

void AssetPaths::SetRoot(std::filesystem::path directory) {
    Chosen().root = std::move(directory);
}

std::filesystem::path AssetPaths::Root() {
    if (Chosen().root) return *Chosen().root;
    // The variable counts only while no root has been set, and an empty value is treated as unset.
    if (const char* fromEnvironment = std::getenv("BUSGAME_ASSETS");
        fromEnvironment != nullptr && *fromEnvironment) {
        return fromEnvironment;
    }
    return "assets";
}

void AssetPaths::SetOverlay(std::optional<std::filesystem::path> directory) {
    Chosen().overlay = std::move(directory);
}

std::optional<std::filesystem::path> AssetPaths::Overlay() {
    return Chosen().overlay;
}

std::vector<std::filesystem::path> AssetPaths::SearchRoots() {
    std::vector<std::filesystem::path> roots;
    if (Chosen().overlay) roots.push_back(*Chosen().overlay);
    roots.push_back(Root());
    return roots;
}

std::filesystem::path AssetPaths::Locate(const std::filesystem::path& relative) {
    if (Chosen().overlay) {
        std::filesystem::path inOverlay = *Chosen().overlay / relative;
        // The error_code overload makes a failed check count as not found, so the lookup falls
        // back to the root instead of throwing.
        std::error_code error;
        if (std::filesystem::exists(inOverlay, error)) return inOverlay;
    }
    return Root() / relative;
}

}  // namespace engine
