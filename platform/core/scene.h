#pragma once
// Scene: a runtime container of root game objects, which it owns (their children are owned through
// the hierarchy). Scenes are made, activated and unloaded through SceneRegistry; a Scene stays
// valid until it is unloaded. The persistent scene ("DontDestroyOnLoad") holds objects that live
// across scene changes and is never unloaded.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

namespace detail {
class Lifecycle;
}

class Scene {
  public:
    Scene(std::string name, int buildIndex, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

  private:
    friend class detail::Lifecycle;
    friend class SceneRegistry;

    std::string name_;
    int buildIndex_;
    int handle_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
