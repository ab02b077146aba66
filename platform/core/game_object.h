#pragma once
// GameObject: a named node of a scene, owning its components (a Transform first, always) and,
// through its Transform, its children. Scenes own root objects; nothing else owns a GameObject,
// and everyone else holds Ref<GameObject>. Create() puts a new active object at the root of the
// active scene. Lookups that may find nothing return a Ref (empty when nothing is found); lists
// return raw pointers that stay valid until the end of the frame (destruction is deferred there).
//
// Activation follows the original engine: activeInHierarchy is activeSelf of the object and all its
// ancestors. When an object becomes active in the hierarchy, its components (then its children's,
// depth first) get Awake (first time only) and OnEnable; when it stops being active they get
// OnDisable and its scripts' routines stop. AddComponent on an active object sends Awake/OnEnable
// before it returns. Start is never sent from these calls.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_search.h"
#include "platform/core/object.h"
#include "platform/core/per_frame.h"
#include "platform/core/ref.h"

namespace engine {

class Scene;

namespace detail {
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& original) {
    return std::make_unique<T>(static_cast<const T&>(original));
}
// Null for a type that cannot be copied: Instantiate refuses objects that carry one.
template <class T>
constexpr CloneFn CloneFnFor() {
    if constexpr (std::is_copy_constructible_v<T>) {
        return &CloneComponent<T>;
    } else {
        return nullptr;
    }
}

struct Placement {
    Transform* parent = nullptr;
    bool worldSpace = false;  // with a parent: keep the original's world pose instead of its local one
    std::optional<std::pair<Vector3, Quaternion>> pose;  // world position and rotation
};
GameObject& InstantiateObject(const GameObject& original, const Placement& placement);
std::size_t ComponentIndex(const Component& component);
}  // namespace detail

class GameObject final : public Object, public ComponentSearch<GameObject> {
    struct Key {
        explicit Key() = default;
    };

  public:
    static GameObject& Create(std::string name = "New Game Object");
    GameObject(Key, std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    // Identity
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    Scene& scene() const { return *scene_; }
    Transform& transform() const { return *transform_; }

    // Activation
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // Components. Adding a Transform subtype (e.g. RectTransform) replaces the Transform, keeping its
    // place in the hierarchy and its local position, rotation and scale. The searches come from
    // ComponentSearch.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    std::size_t componentCount() const { return components_.size(); }
    Component& GetComponentAt(std::size_t index) const { return *components_.at(index); }

    // Search of the loaded scenes (active objects only). A name with '/' is a path: "a/b" finds b
    // under an object named a anywhere, "/a/b" needs a at the root of a scene.
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  private:
    friend class detail::Lifecycle;
    friend class Transform;
    template <class>
    friend class ComponentSearch;

    Component& Attach(std::unique_ptr<Component> component, detail::CloneFn clone, std::uint8_t perFrame);
    void ReplaceTransform(std::unique_ptr<Transform> transform, detail::CloneFn clone);

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

// Visits obj and its descendants depth first (parents before children, children in order).
// `visit` returns false to skip an object's children. Children added during the walk may be missed.
template <class F>
void ForEachInHierarchy(const GameObject& root, F&& visit);

}  // namespace engine

#include "platform/core/transform.h"

namespace engine {

template <class F>
void ForEachInHierarchy(const GameObject& root, F&& visit) {
    if (!visit(const_cast<GameObject&>(root))) return;
    const Transform& transform = root.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        ForEachInHierarchy(transform.GetChild(i).gameObject(), visit);
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(component), detail::CloneFnFor<T>());
    } else {
        Attach(std::move(component), detail::CloneFnFor<T>(), detail::PerFrameLookup::MaskOf<T>());
    }
    return added;
}

template <class Self>
const GameObject& ComponentSearch<Self>::Searched() const {
    if constexpr (std::is_same_v<Self, GameObject>) {
        return static_cast<const GameObject&>(*this);
    } else {
        return static_cast<const Self&>(*this).gameObject();
    }
}

template <class Self>
template <class T>
Ref<T> ComponentSearch<Self>::GetComponent() const {
    const GameObject& object = Searched();
    if constexpr (std::is_same_v<T, Transform>) {
        return Ref<T>(object.transform_);
    } else {
        for (const auto& component : object.components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return Ref<T>(found);
        }
        return {};
    }
}

template <class Self>
template <class T>
std::vector<T*> ComponentSearch<Self>::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : Searched().components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class Self>
template <class T>
Ref<T> ComponentSearch<Self>::GetComponentInChildren(bool includeInactive) const {
    Ref<T> result;
    ForEachInHierarchy(Searched(), [&](GameObject& object) {
        if (result || (!includeInactive && !object.activeInHierarchy())) return false;
        result = object.GetComponent<T>();
        return !result;
    });
    return result;
}

template <class Self>
template <class T>
std::vector<T*> ComponentSearch<Self>::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    ForEachInHierarchy(Searched(), [&](GameObject& object) {
        if (!includeInactive && !object.activeInHierarchy()) return false;
        for (T* match : object.GetComponents<T>()) found.push_back(match);
        return true;
    });
    return found;
}

template <class Self>
template <class T>
Ref<T> ComponentSearch<Self>::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = &Searched().transform(); at != nullptr; at = at->parent().get()) {
        const GameObject& object = at->gameObject();
        if (!includeInactive && !object.activeInHierarchy()) continue;
        if (auto found = object.GetComponent<T>()) return found;
    }
    return {};
}

// Object's copies and searches
namespace detail {
template <class T>
T& CopyOf(const T& original, const GameObject& copy) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return const_cast<GameObject&>(copy);
    } else {
        return static_cast<T&>(copy.GetComponentAt(ComponentIndex(original)));
    }
}
template <class T>
const GameObject& ObjectOf(const T& original) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return original;
    } else {
        static_assert(std::is_base_of_v<Component, T>, "Instantiate copies game objects and components");
        return original.gameObject();
    }
}
}  // namespace detail

template <class T>
T& Object::Instantiate(const T& original) {
    return detail::CopyOf(original, detail::InstantiateObject(detail::ObjectOf(original), {}));
}
template <class T>
T& Object::Instantiate(const T& original, Transform& parent, bool instantiateInWorldSpace) {
    return detail::CopyOf(original,
                          detail::InstantiateObject(detail::ObjectOf(original),
                                                    {&parent, instantiateInWorldSpace, std::nullopt}));
}
template <class T>
T& Object::Instantiate(const T& original, Vector3 position, Quaternion rotation) {
    return detail::CopyOf(original,
                          detail::InstantiateObject(detail::ObjectOf(original),
                                                    {nullptr, true, std::pair{position, rotation}}));
}
template <class T>
T& Object::Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform& parent) {
    return detail::CopyOf(original,
                          detail::InstantiateObject(detail::ObjectOf(original),
                                                    {&parent, true, std::pair{position, rotation}}));
}

namespace detail {
// Root objects of every loaded scene, the persistent one last.
std::vector<GameObject*> AllRootObjects();
}  // namespace detail

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (GameObject* root : detail::AllRootObjects()) {
        ForEachInHierarchy(*root, [&](GameObject& object) {
            if (!includeInactive && !object.activeInHierarchy()) return false;
            if constexpr (std::is_same_v<T, GameObject>) {
                found.push_back(&object);
            } else {
                for (T* match : object.GetComponents<T>()) found.push_back(match);
            }
            return true;
        });
    }
    return found;
}

template <class T>
Ref<T> Object::FindObjectOfType(bool includeInactive) {
    Ref<T> result;
    for (GameObject* root : detail::AllRootObjects()) {
        ForEachInHierarchy(*root, [&](GameObject& object) {
            if (result || (!includeInactive && !object.activeInHierarchy())) return false;
            if constexpr (std::is_same_v<T, GameObject>) {
                result = Ref<T>(object);
            } else {
                result = object.GetComponent<T>();
            }
            return !result;
        });
        if (result) break;
    }
    return result;
}

}  // namespace engine
