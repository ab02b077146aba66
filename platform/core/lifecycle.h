#pragma once
// Internal: the one place that changes whether components are awake, live or destroyed, and that
// moves game objects between owners. Everything public (SetActive, SetEnabled, AddComponent,
// SetParent, Destroy, scenes) funnels through here so the order of messages is defined once:
//
//   becoming active in the hierarchy: per object, parents first, per component in order:
//       Awake (if not yet), then OnEnable (if enabled); scripts then wait for Start
//   stopping being active: per object, parents first: OnDisable for each live component, then
//       the object's routines stop
//   destruction of objects: OnDisable pass over all of them, then OnDestroy pass (components
//       that were never awake get no OnDestroy), then handles turn null and memory is freed
//
// Callbacks may change the hierarchy; the walks work on handles taken before each step and skip
// what has gone. Exceptions from callbacks are logged and the walk goes on.

#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;
class Transform;

namespace detail {

struct CopyMap;
struct Placement;

class Lifecycle {
  public:
    // Activation
    static void SetActive(GameObject& object, bool value);
    static void SetEnabled(Component& component, bool value);
    static void ComponentAdded(Component& component);
    static void Activate(GameObject& object);
    // Activates several subtrees as one: all become active in the hierarchy before the first
    // Awake, as a scene's objects do when it loads (an Awake can find any of them).
    static void Activate(const std::vector<GameObject*>& roots);
    static void Deactivate(GameObject& object);

    // Ownership: every GameObject is held either by a scene's roots or by its parent's Transform
    static std::unique_ptr<GameObject> Detach(GameObject& object);
    static void AttachToScene(std::unique_ptr<GameObject> object, Scene& scene);
    static void AttachToParent(std::unique_ptr<GameObject> object, Transform& parent);
    // The owner's list the object sits in: its parent's children or its scene's roots.
    static std::vector<std::unique_ptr<GameObject>>& Siblings(const GameObject& object);

    // Destruction
    static void ScheduleDestroy(Object& object, float delay);
    static void DestroyNow(Object& object);
    static void DestroyObjects(const std::vector<GameObject*>& roots);
    // Carries out the destroys that are due; those asked for meanwhile (OnDestroy) too.
    static void RunDueDestroys();
    static void ClearScheduledDestroys();
    static void MakePersistent(Object& object);

    // Copies (instantiate.cpp)
    static GameObject& Instantiate(const GameObject& original, const Placement& placement);

  private:
    static void CheckCopyable(const GameObject& original);
    static std::unique_ptr<GameObject> CopyTree(const GameObject& original, CopyMap& copies);
    static void Wake(Component& component);
    static void GoLive(Component& component);
    static void GoUnlive(Component& component);
    static void DestroyComponentNow(Component& component);
    static void SetSceneOfSubtree(GameObject& root, Scene& scene);
};

}  // namespace detail
}  // namespace engine
