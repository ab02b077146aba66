#pragma once
// Button: a control that runs `onClick` when clicked while live and interactable. onClick holds
// the calls bound in scene data (kept by RemoveAllListeners) and the listeners code adds at run
// time (persistent_event.h); persistent calls run first. Press() is a click without a pointer.

#include "platform/scene/persistent_event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
  public:
    Button();
    Button(const Button& other) = default;  // Instantiate points the copy's event at the copy

    PersistentEvent<>& onClick() { return onClick_; }
    const PersistentEvent<>& onClick() const { return onClick_; }
    void SetOnClick(PersistentEvent<> event);

    void OnPointerClick(PointerEventData& eventData) override;
    // Runs onClick if the button is live and interactable; false when it was not.
    bool Press();

  private:
    PersistentEvent<> onClick_;
};

}  // namespace engine
