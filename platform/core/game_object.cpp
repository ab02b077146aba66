/*
 * Builds game objects, hooks components onto them and searches the loaded scenes. Creation and
 * attachment fill in links and cached fields first, then hand over to Lifecycle, which may run
 * Awake and OnEnable before the call returns. Slot 0 of components_ holds the Transform and
 * transform_ points at that same object; the constructor and ReplaceTransform keep the two in
 * step. The searches share one depth-first walk over active objects, in the root order of
 * AllRootObjects.
 */
#include "platform/core/game_object.h"

#include "platform/core/lifecycle.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/scene_registry.h"

namespace engine {

GameObject& GameObject::Create(std::string name) {
    auto object = std::make_unique<GameObject>(Key{}, std::move(name), std::make_unique<Transform>());
    GameObject& created = *object;
    // The constructor leaves the clone function unset, and Instantiate throws on a component
    // without one.
    created.transform_->clone_ = &detail::CloneComponent<Transform>;
    detail::Lifecycle::AttachToScene(std::move(object), SceneRegistry::GetActiveScene());
    detail::Lifecycle::Activate(created);
    return created;
}

GameObject::GameObject(Key, std::string name, std::unique_ptr<Transform> transform)
    : Object(std::move(name)) {
    transform_ = transform.get();
    transform_->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    detail::Lifecycle::SetActive(*this, value);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, detail::CloneFn clone,
                              std::uint8_t perFrame) {
    Component& attached = *component;
    attached.gameObject_ = this;
    attached.clone_ = clone;
    // Cached here so that Lifecycle can static_cast to MonoBehaviour without asking for the type
    // again.
    attached.isScript_ = dynamic_cast<MonoBehaviour*>(&attached) != nullptr;
    attached.perFrame_ = perFrame;
    components_.push_back(std::move(component));
    // Comes last because Awake may run inside it and can use the fields set above.
    detail::Lifecycle::ComponentAdded(attached);
    return attached;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform, detail::CloneFn clone) {
    transform->gameObject_ = this;
    transform->clone_ = clone;
    transform->TakePlaceOf(*transform_);
    transform_ = transform.get();
    // Holds the old Transform until the function returns, so it outlives the callbacks of the new
    // one.
    const std::unique_ptr<Component> replaced = std::exchange(components_.front(), std::move(transform));
    detail::Lifecycle::ComponentAdded(*transform_);
}

namespace {

template <class Visit>
void ForEachActive(Visit&& visit) {
    for (GameObject* root : detail::AllRootObjects()) {
        ForEachInHierarchy(*root,
                           [&](GameObject& object) { return object.activeInHierarchy() && visit(object); });
    }
}

}  // namespace

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    // "/a/b" gives absolute = true, first = "a", rest = "b"; a plain "a" leaves rest empty, so the
    // name alone decides.
    const bool absolute = nameOrPath.starts_with('/');
    if (absolute) nameOrPath.remove_prefix(1);
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);

    Ref<GameObject> result;
    ForEachActive([&](GameObject& object) {
        if (result) return false;
        if (object.name() == first && (!absolute || !object.transform().parent())) {
            if (rest.empty()) {
                result = object;
            } else if (auto found = object.transform().Find(rest);
                       found && found->gameObject().activeInHierarchy()) {
                result = found->gameObject();
            }
        }
        // An absolute path is tried on roots only. Otherwise the walk goes deeper until something
        // is found; an object named first whose rest is missing or inactive does not end the
        // search.
        return !absolute && !result;
    });
    return result;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    Ref<GameObject> result;
    ForEachActive([&](GameObject& object) {
        if (!result && object.CompareTag(tag)) result = object;
        return !result;
    });
    return result;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    ForEachActive([&](GameObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
        return true;
    });
    return found;
}

namespace detail {

// The result is a separate list of non-owning pointers, so root lists may change while a caller
// walks it.
std::vector<GameObject*> AllRootObjects() {
    std::vector<GameObject*> roots;
    for (Scene* scene : SceneRegistry::LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) roots.push_back(root);
    }
    for (GameObject* root : SceneRegistry::PersistentScene().GetRootGameObjects()) roots.push_back(root);
    return roots;
}

}  // namespace detail
}  // namespace engine
