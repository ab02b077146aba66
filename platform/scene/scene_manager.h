#pragma once
// SceneManager: the build list and the changes of scene. The build list is the assets'
// scenes/build.json ({"scenes": ["Main", "gameplay", "gameplay1"]}); a scene's file is the assets'
// scenes/<name>.json and its build index its place in the list. Each is found on its own, the
// overlay's first (asset_paths.h).
//
// LoadScene asks for a change that happens at the end of the current frame: the new scene is
// built first (a bad file leaves the current scenes as they are, with the error in the log), then
// every loaded scene but the persistent one is unloaded (OnDisable, then OnDestroy; objects under
// DontDestroyOnLoad stay), sceneUnloaded runs for each, the new scene becomes active and wakes,
// and sceneLoaded runs. Several requests are carried out in the order they were made; a request
// waits behind an earlier asynchronous one that is not ready.
//
// LoadSceneNow does the same at once (the executable's first scene, tests; never from a
// callback of an object it would destroy) and throws SceneError for an unknown scene or a bad
// file. Engine::Reset drops pending requests, the listeners and the build list (read again at
// next use, so a changed asset root takes effect). Main thread only.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/scene.h"
#include "platform/scene/async_operation.h"
#include "platform/scene/callback_list.h"

namespace engine {

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
};

class SceneManager {
  public:
    // Build list
    static int sceneCountInBuildSettings();
    // The name at `buildIndex`, or nothing outside the list.
    static std::optional<std::string> SceneNameAt(int buildIndex);

    // Changes at the end of the frame
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // Changes at once
    static Scene& LoadSceneNow(std::string_view name);
    static Scene& LoadSceneNow(int buildIndex);
    // A scene file outside the build list (a test's fixture), named after the file.
    static Scene& LoadSceneFile(const std::filesystem::path& file);

    static Scene& GetActiveScene();

    // Events
    static CallbackList<const SceneInfo&>& sceneLoaded();
    static CallbackList<const SceneInfo&>& sceneUnloaded();
};

}  // namespace engine
