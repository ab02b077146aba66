/*
 * Keeps the loaded scenes and the lazily made persistent scene in one process-wide Registry, with
 * the active scene as a plain pointer. Creating a scene does not activate it, except when
 * GetActiveScene finds none. Unloading destroys the objects through Lifecycle while the scene is
 * still registered, then removes the scene and, if it was active, picks another, so code after
 * those callbacks cannot rely on the list being unchanged.
 */
#include "platform/core/scene_registry.h"

#include <algorithm>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/core/log.h"

namespace engine {
namespace {

struct Registry {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    int nextHandle = 1;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

Scene& SceneRegistry::CreateScene(std::string name, int buildIndex) {
    auto& state = State();
    state.scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex, state.nextHandle++));
    return *state.scenes.back();
}

Scene& SceneRegistry::GetActiveScene() {
    auto& state = State();
    if (state.active == nullptr) state.active = &CreateScene("Untitled");
    return *state.active;
}

void SceneRegistry::SetActiveScene(Scene& scene) {
    if (&scene == State().persistent.get()) {
        Debug::LogError("SceneRegistry: the DontDestroyOnLoad scene cannot be the active scene");
        return;
    }
    State().active = &scene;
}

void SceneRegistry::UnloadScene(Scene& scene) {
    auto& state = State();
    if (&scene == state.persistent.get()) {
        Debug::LogError("SceneRegistry: the DontDestroyOnLoad scene cannot be unloaded");
        return;
    }
    const auto it =
        std::find_if(state.scenes.begin(), state.scenes.end(), [&](auto& s) { return s.get() == &scene; });
    // The iterator serves only this membership test: OnDestroy callbacks may create scenes and
    // reallocate the vector, so the scene is looked up again after them.
    if (it == state.scenes.end()) return;
    scene.loaded_ = false;
    detail::Lifecycle::DestroyObjects(scene.GetRootGameObjects());
    // Objects made by OnDestroy of the unloaded scene went to it too; they leave with it.
    const std::unique_ptr<Scene> unloaded = std::move(
        *std::find_if(state.scenes.begin(), state.scenes.end(), [&](auto& s) { return s.get() == &scene; }));
    // Drops the slot emptied by the move and keeps the order, so front() is the oldest scene left.
    std::erase(state.scenes, nullptr);
    // With no scene left the active pointer becomes null, and the next GetActiveScene makes a new
    // one.
    if (state.active == &scene) state.active = state.scenes.empty() ? nullptr : state.scenes.front().get();
    detail::Lifecycle::DestroyObjects(unloaded->GetRootGameObjects());
}

Scene& SceneRegistry::PersistentScene() {
    auto& state = State();
    // Takes its handle from the same counter as the other scenes, so a handle names one scene
    // only.
    if (!state.persistent)
        state.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1, state.nextHandle++);
    return *state.persistent;
}

void SceneRegistry::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    if (object.transform().parent()) {
        Debug::LogError("SceneRegistry: only root objects can move to another scene ('" + object.name() +
                        "')");
        return;
    }
    // Returning before the detach keeps the object's place among the roots.
    if (&object.scene() == &scene) return;
    detail::Lifecycle::AttachToScene(detail::Lifecycle::Detach(object), scene);
}

std::vector<Scene*> SceneRegistry::LoadedScenes() {
    std::vector<Scene*> loaded;
    for (auto& scene : State().scenes) loaded.push_back(scene.get());
    return loaded;
}

// Names need not be unique: the oldest match wins, and the persistent scene is not searched.
Scene* SceneRegistry::GetSceneByName(std::string_view name) {
    for (auto& scene : State().scenes) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

Scene* SceneRegistry::GetSceneByHandle(int handle) {
    auto& state = State();
    if (state.persistent && state.persistent->handle() == handle) return state.persistent.get();
    for (auto& scene : state.scenes) {
        if (scene->handle() == handle) return scene.get();
    }
    return nullptr;
}

void SceneRegistry::UnloadAll() {
    auto& state = State();
    while (!state.scenes.empty()) UnloadScene(*state.scenes.front());
    // Torn down last, so the persistent scene is still there while the other scenes run OnDestroy.
    if (state.persistent) {
        detail::Lifecycle::DestroyObjects(state.persistent->GetRootGameObjects());
        state.persistent.reset();
    }
    state.active = nullptr;
}

}  // namespace engine
