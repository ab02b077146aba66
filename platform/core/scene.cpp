/*
 * Holds a scene's identity and gives callers a separate list of its roots.
 */
#include "platform/core/scene.h"

#include "platform/core/game_object.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, int handle)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {
}

// Defined where GameObject is included, since freeing roots_ needs the complete type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

}  // namespace engine
