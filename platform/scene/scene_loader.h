#pragma once
// SceneLoader: builds game objects from scene and prefab files (the format: assets/README.md).
//
// Loading is all or nothing. Objects are built under a hidden, inactive holder in two passes:
// first every object and component of the file (prefab instances included), then every field,
// so a reference may name any object of the file. Only when all of it stands do the objects leave
// the holder and wake (Awake, OnEnable) in file order, all of them active before the first Awake.
// Bad data throws SceneError naming the file and the object path, and everything built so far is
// destroyed without a single callback.
//
// A staged scene is built and not yet live: the scene manager stages the next scene, unloads the
// old one and only then activates the new. Dropping a StagedScene without Activate unloads it.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace engine {

class StagedScene {
  public:
    StagedScene(Scene& scene, GameObject& holder);
    StagedScene(StagedScene&& other) noexcept;
    StagedScene& operator=(StagedScene&&) = delete;
    ~StagedScene();

    Scene& scene() const { return *scene_; }
    // Moves the built objects to the scene's root and wakes them; the scene becomes active.
    Scene& Activate();

  private:
    Scene* scene_;
    Ref<GameObject> holder_;
};

class SceneLoader {
  public:
    // A scene file as a new loaded scene named `sceneName`, its objects inactive until Activate.
    static StagedScene Stage(const std::filesystem::path& file, std::string sceneName, int buildIndex = -1);
    static Scene& Load(const std::filesystem::path& file, std::string sceneName, int buildIndex = -1) {
        return Stage(file, std::move(sceneName), buildIndex).Activate();
    }

    // A new object from the prefab `name` (the assets' prefabs/<name>.json, asset_paths.h), placed under
    // `parent` with its local pose from the file, or at the root of the active scene.
    static GameObject& InstantiatePrefab(std::string_view name, Transform* parent = nullptr);
};

}  // namespace engine
