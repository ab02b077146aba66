#pragma once
// ComponentSearch: the component lookups that GameObject and Component share. A GameObject searches
// itself, a component searches its owner, so `component.GetComponent<T>()` is
// `component.gameObject().GetComponent<T>()`. GetComponent finds the first component of type T (or
// derived from it); the InChildren searches walk the object and its descendants depth first, the
// InParent search the object and its ancestors, both skipping inactive objects unless asked not to.
// The members are defined in game_object.h.

#include <vector>

#include "platform/core/ref.h"

namespace engine {

class GameObject;

template <class Self>
class ComponentSearch {
  public:
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

  protected:
    ComponentSearch() = default;
    ~ComponentSearch() = default;

  private:
    const GameObject& Searched() const;
};

}  // namespace engine
