#pragma once
// Where the game's assets live: one root holding scenes/, prefabs/ and resources/. The root is
// the directory given to SetRoot (the boot's asset root: the executable's --assets, a test's) until
// the next engine reset, else $BUSGAME_ASSETS, else "assets" under the working directory.
//
// An overlay is a second folder laid out as the root whose files stand in for the root's files of
// the same name, file by file: a test's build list and play scene over the shipped menus, prefabs
// and resources. The readers of asset files (the build list, scenes, prefabs, resources) find each
// file through Locate or SearchRoots, so every file the overlay lacks comes from the root. None is
// set after an engine reset. Main thread only.

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

class AssetPaths {
  public:
    static void SetRoot(std::filesystem::path directory);
    static std::filesystem::path Root();
    static std::filesystem::path Scenes() { return Root() / "scenes"; }
    static std::filesystem::path Prefabs() { return Root() / "prefabs"; }
    static std::filesystem::path Resources() { return Root() / "resources"; }

    // The overlay over the root, or none.
    static void SetOverlay(std::optional<std::filesystem::path> directory);
    static std::optional<std::filesystem::path> Overlay();

    // The folders searched for a file, in order: the overlay (if any), then the root.
    static std::vector<std::filesystem::path> SearchRoots();
    // `relative` ("scenes/build.json") under the overlay when that file is there, else under the
    // root (whether or not it exists there, so a missing file is named at the root).
    static std::filesystem::path Locate(const std::filesystem::path& relative);
};

}  // namespace engine
