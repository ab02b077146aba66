#pragma once
// SceneRegistry: the process-wide set of loaded scenes, the active one among them, and the
// persistent scene. New objects go to the active scene; when there is none, an empty scene
// "Untitled" (build index -1) is made and activated, so objects made before the first scene load
// (load-time hooks) have a home. Scene loading from files and LoadScene's end-of-frame timing
// belong to the scene area, which builds on these operations.
//
// UnloadScene destroys the scene's objects at once: first OnDisable for all live components, then
// OnDestroy for all awake ones, each pass in hierarchy order (roots in order, parents before
// children, components in order); then the scene is gone. Unloading the active scene makes the
// first remaining loaded scene active.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/scene.h"

namespace engine {

class SceneRegistry {
  public:
    static Scene& CreateScene(std::string name, int buildIndex = -1);
    static Scene& GetActiveScene();
    static void SetActiveScene(Scene& scene);
    // The persistent scene cannot be unloaded; asking logs an error.
    static void UnloadScene(Scene& scene);
    static Scene& PersistentScene();
    // Moves a root object (with its subtree) to `scene`; a child object is refused with an error.
    static void MoveGameObjectToScene(GameObject& object, Scene& scene);

    // Loaded scenes in load order, without the persistent one.
    static std::vector<Scene*> LoadedScenes();
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByHandle(int handle);

    // Destroys every scene, the persistent one included (Engine::Reset).
    static void UnloadAll();
};

}  // namespace engine
