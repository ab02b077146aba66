#pragma once
// BindContext: what converting a field value or a listener's argument needs from whoever is
// binding it (the scene loader, a test): where object paths resolve and how to report bad data.
//
// Paths: "a/b" is relative to the root of the file being bound (for a scene, "a" is one of the
// scene's root objects; for a prefab, "a" is a child of the prefab's root, and "" the root itself);
// "/a/b" starts at a root object of any loaded scene, the persistent one included. Inactive
// objects are found too. A path that names nothing is an error, never a null.
//
// A context for data that can hold secrets (the SDK's settings) does not let errors quote the
// bad value: they name the place and what was expected, nothing more.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/scene/scene_error.h"

namespace engine {

class GameObject;
class Transform;

enum class ValueQuoting { Quote, Hide };

class BindContext {
  public:
    virtual ~BindContext() = default;

    virtual GameObject& ResolveObject(std::string_view path) const = 0;
    // Throws SceneError with `message` and the binder's place (file, object path, field).
    [[noreturn]] void Fail(std::string_view message) const { throw SceneError(Describe(message)); }
    // Whether `message` may quote the bad value (see above).
    virtual bool QuotesValues() const { return true; }

  protected:
    friend class PartBindContext;
    // `message` with the binder's place, as the error will read.
    virtual std::string Describe(std::string_view message) const = 0;
};

// A context for binding from code: relative paths resolve under `root` (its children; "" is
// `root` itself), or from the loaded scenes' roots when `root` is null. Errors carry `where`.
class DirectBindContext final : public BindContext {
  public:
    explicit DirectBindContext(const GameObject* root = nullptr, std::string where = "code",
                               ValueQuoting quoting = ValueQuoting::Quote);

    GameObject& ResolveObject(std::string_view path) const override;
    bool QuotesValues() const override { return quoting_ == ValueQuoting::Quote; }

  protected:
    std::string Describe(std::string_view message) const override;

  private:
    const GameObject* root_;
    std::string where_;
    ValueQuoting quoting_;
};

// A part of the value being bound, a struct's member or an array's element: errors name the part
// after the outer place ("SDKSettings.json: appTrackEvents[2].eventRule: ..."); paths resolve and
// values are quoted as the outer context does. Lives only while its part is read, and so does
// the member name it is given.
class PartBindContext final : public BindContext {
  public:
    PartBindContext(const BindContext& outer, std::string_view member);
    PartBindContext(const BindContext& outer, std::size_t index);

    GameObject& ResolveObject(std::string_view path) const override { return outer_.ResolveObject(path); }
    bool QuotesValues() const override { return outer_.QuotesValues(); }

  protected:
    std::string Describe(std::string_view message) const override;

  private:
    // The parts from the outermost one that is not a part, as "a[2].b".
    std::string Path() const;

    const BindContext& outer_;
    const PartBindContext* outerPart_;
    std::string_view member_;  // empty for an element
    std::size_t index_ = 0;
};

// Path look-ups shared by the binders. Null when nothing is there.
//   FindUnder: `path` below `base` ("" is `base`); FindFromSceneRoots: the first segment is a root
//   object of a loaded scene (the persistent scene last), the rest below it.
GameObject* FindUnder(const Transform& base, std::string_view path);
GameObject* FindFromSceneRoots(std::string_view path);

}  // namespace engine
