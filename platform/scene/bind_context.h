#pragma once
// BindContext: what converting a field value or a listener's argument needs from whoever is
// binding it (the scene loader, a test): where object paths resolve and how to report bad data.
//
// Paths: "a/b" is relative to the root of the file being bound (for a scene, "a" is one of the
// scene's root objects; for a prefab, "a" is a child of the prefab's root, and "" the root itself);
// "/a/b" starts at a root object of any loaded scene, the persistent one included. Inactive
// objects are found too. A path that names nothing is an error, never a null.

#include <string>
#include <string_view>

#include "platform/scene/scene_error.h"

namespace engine {

class GameObject;
class Transform;

class BindContext {
  public:
    virtual ~BindContext() = default;

    virtual GameObject& ResolveObject(std::string_view path) const = 0;
    // Throws SceneError with `message` and the binder's place (file, object path, field).
    [[noreturn]] void Fail(std::string_view message) const { throw SceneError(Describe(message)); }

  protected:
    // `message` with the binder's place, as the error will read.
    virtual std::string Describe(std::string_view message) const = 0;
};

// A context for binding from code: relative paths resolve under `root` (its children; "" is
// `root` itself), or from the loaded scenes' roots when `root` is null. Errors carry `where`.
class DirectBindContext final : public BindContext {
  public:
    explicit DirectBindContext(const GameObject* root = nullptr, std::string where = "code");

    GameObject& ResolveObject(std::string_view path) const override;

  protected:
    std::string Describe(std::string_view message) const override;

  private:
    const GameObject* root_;
    std::string where_;
};

// Path look-ups shared by the binders. Null when nothing is there.
//   FindUnder: `path` below `base` ("" is `base`); FindFromSceneRoots: the first segment is a root
//   object of a loaded scene (the persistent scene last), the rest below it.
GameObject* FindUnder(const Transform& base, std::string_view path);
GameObject* FindFromSceneRoots(std::string_view path);

}  // namespace engine
