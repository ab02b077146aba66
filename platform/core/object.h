#pragma once
// Object: the base of everything a Ref<T> can point at (game objects, components, assets). It has a
// name and a process-unique instance id, and it holds a slot in the object table for as long as it
// lives. Objects are not copyable by assignment; a component's copy constructor makes a new object
// with the same fields, which is how Instantiate copies them.
//
// The static operations act on scene objects: Destroy is deferred to the end of the frame (the
// object works normally until then), DestroyImmediate acts at once (tests, editor-like tools; never
// on an object whose callback is running), Instantiate deep-copies a game object or the object of a
// component, and FindObjectOfType searches the loaded scenes. Their templates are defined in
// game_object.h.

#include <string>
#include <vector>

#include "platform/core/math/quaternion.h"
#include "platform/core/math/vector3.h"
#include "platform/core/object_table.h"

namespace engine {

class GameObject;
class Transform;
template <class T>
class Ref;

class Object {
  public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Identity
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    detail::ObjectId objectId() const { return id_; }

    // Destruction of game objects and components
    static void Destroy(Object& object, float delay = 0.0f);
    static void Destroy(Object* object, float delay = 0.0f);
    template <class T>
    static void Destroy(const Ref<T>& object, float delay = 0.0f);
    static void DestroyImmediate(Object& object);
    // Moves the root game object of `object` (itself or its owner) to the persistent scene.
    static void DontDestroyOnLoad(Object& object);

    // Copies: T is GameObject or a component type; the copy of a component's object is returned by
    // its component. The copy is active as the original is, and gets Awake/OnEnable at once.
    template <class T>
    static T& Instantiate(const T& original);
    template <class T>
    static T& Instantiate(const T& original, Transform& parent, bool instantiateInWorldSpace = false);
    template <class T>
    static T& Instantiate(const T& original, Vector3 position, Quaternion rotation);
    template <class T>
    static T& Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform& parent);

    // Search of the loaded scenes, in hierarchy order; inactive objects only when asked
    template <class T>
    static Ref<T> FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  protected:
    explicit Object(std::string name = {});
    Object(const Object& other);

  private:
    detail::ObjectId id_;
    int instanceId_ = 0;
    std::string name_;
};

}  // namespace engine
