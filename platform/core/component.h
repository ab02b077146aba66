#pragma once
// Component: a part of a GameObject, owned by it. Engine components (Transform, Rigidbody, ...) and
// scripts (MonoBehaviour) both derive from it. The engine calls the lifecycle hooks below in the
// original engine's order (see lifecycle.h): Awake once, when the object is first active;
// OnEnable/OnDisable as the component goes live (object active in hierarchy and, for a Behaviour,
// enabled) and stops being live; OnDestroy once, when it is destroyed after having been awake.
// A component type that can be copied (Instantiate) just needs a copy constructor; the default one
// copies its fields, and Ref fields that point into the copied hierarchy are re-pointed at the copy.
// Members that a copy must not take (run-time state) or must copy deeply are wrapped as
// copy_rules.h says, so that the default one stays right.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component_search.h"
#include "platform/core/copy_rules.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace engine {

class Component;

namespace detail {
class Lifecycle;
class ScriptLists;
using CloneFn = std::unique_ptr<Component> (*)(const Component&);
}  // namespace detail

class Component : public Object, public ComponentSearch<Component> {
  public:
    // The owner; valid for the component's whole life
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // The owner's identity (a component's name is its object's name)
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    // The owner's component search comes from ComponentSearch.

  protected:
    Component() = default;
    Component(const Component& other) = default;

    // Lifecycle hooks; the engine calls them, never a component itself
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Behaviour's enabled flag lives here so the lifecycle treats every component alike; components
    // that are not Behaviours are always enabled.
    bool enabledFlag_ = true;

  private:
    friend class GameObject;
    friend class detail::Lifecycle;
    friend class detail::ScriptLists;

    // What the lifecycle has sent; a copy starts with nothing sent.
    struct Sent {
        bool awake = false;       // Awake has run
        bool live = false;        // OnEnable has run and OnDisable has not since
        bool destroying = false;  // OnDestroy has been or is being sent
    };

    // Set when the component is attached (Instantiate attaches a copy itself).
    GameObject* gameObject_ = nullptr;
    detail::CloneFn clone_ = nullptr;
    bool isScript_ = false;      // a MonoBehaviour: takes part in Start, the per-frame lists, routines
    std::uint8_t perFrame_ = 0;  // the per-frame messages a script overrides (per_frame.h)
    Fresh<Sent> sent_;
};

}  // namespace engine
