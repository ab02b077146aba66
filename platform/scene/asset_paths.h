#pragma once
// Where the game's assets live: one root holding scenes/, prefabs/ and resources/. The root is
// the directory given to SetRoot (the boot's asset root: the executable's --assets, a test's) until
// the next engine reset, else $BUSGAME_ASSETS, else "assets" under the working directory. Main
// thread only.

#include <filesystem>

namespace engine {

class AssetPaths {
  public:
    static void SetRoot(std::filesystem::path directory);
    static std::filesystem::path Root();
    static std::filesystem::path Scenes() { return Root() / "scenes"; }
    static std::filesystem::path Prefabs() { return Root() / "prefabs"; }
    static std::filesystem::path Resources() { return Root() / "resources"; }
};

}  // namespace engine
