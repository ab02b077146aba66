/*
 * Resolves object paths to GameObjects and builds the text of binding errors. DirectBindContext
 * looks under a given root or across the loaded scenes, while PartBindContext wraps another
 * context and adds a member name or index to its errors. Parts nest as the readers descend into a
 * value, each holding references to the ones outside it, so an outer context must outlive its
 * parts.
 */
#include "platform/scene/bind_context.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/core/transform.h"

namespace engine {

GameObject* FindUnder(const Transform& base, std::string_view path) {
    Transform* found = base.Find(path).get();
    return found != nullptr ? &found->gameObject() : nullptr;
}

GameObject* FindFromSceneRoots(std::string_view path) {
    while (path.starts_with('/')) path.remove_prefix(1);
    // For "a/b/c" the root name is "a" and the rest "b/c"; for plain "a" the rest is empty, which
    // names the root itself.
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (rootName.empty()) return nullptr;
    std::vector<Scene*> scenes = SceneRegistry::LoadedScenes();
    scenes.push_back(&SceneRegistry::PersistentScene());
    for (const Scene* scene : scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->name() != rootName) continue;
            // Roots may share a name, so a miss below one moves on to the next rather than ending
            // the search.
            if (GameObject* found = FindUnder(root->transform(), rest)) return found;
        }
    }
    return nullptr;
}

DirectBindContext::DirectBindContext(const GameObject* root, std::string where, ValueQuoting quoting)
    : root_(root), where_(std::move(where)), quoting_(quoting) {
}

GameObject& DirectBindContext::ResolveObject(std::string_view path) const {
    GameObject* found = nullptr;
    // A leading slash bypasses the root: with a root set, "a/b" is looked up below it and "/a/b"
    // among the scene roots.
    if (root_ != nullptr && !path.starts_with('/')) {
        found = FindUnder(root_->transform(), path);
    } else {
        found = FindFromSceneRoots(path);
    }
    if (found == nullptr) Fail("no object at path '" + std::string(path) + "'");
    return *found;
}

std::string DirectBindContext::Describe(std::string_view message) const {
    return where_ + ": " + std::string(message);
}

PartBindContext::PartBindContext(const BindContext& outer, std::string_view member)
    : outer_(outer), outerPart_(dynamic_cast<const PartBindContext*>(&outer)), member_(member) {
}

PartBindContext::PartBindContext(const BindContext& outer, std::size_t index)
    : outer_(outer), outerPart_(dynamic_cast<const PartBindContext*>(&outer)), index_(index) {
}

// Recurses outward first, so the outermost part is written first. Member "a", index 2 and member
// "b" give "a[2].b": an index attaches directly, a member after a dot.
std::string PartBindContext::Path() const {
    std::string path = outerPart_ != nullptr ? outerPart_->Path() : std::string();
    if (member_.empty()) {
        path += "[" + std::to_string(index_) + "]";
    } else {
        if (!path.empty()) path += '.';
        path += member_;
    }
    return path;
}

std::string PartBindContext::Describe(std::string_view message) const {
    const BindContext* place = &outer_;
    // Walks out to the context that is not a part and lets it describe the whole path once.
    // Calling the outer part's Describe instead would repeat the path at each level.
    for (const PartBindContext* part = outerPart_; part != nullptr; part = part->outerPart_)
        place = &part->outer_;
    return place->Describe(Path() + ": " + std::string(message));
}

}  // namespace engine
