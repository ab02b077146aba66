#pragma once
// Selectable: the base of the UI controls (Button, Slider): the `interactable` switch and the
// pressed state. A control is interactable when its own switch is on and no live CanvasGroup above
// it says otherwise; a control that is not still takes the presses that reach it (it covers what
// is below), it just does nothing with them.

#include "platform/core/mono_behaviour.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace engine {

class Selectable : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsInteractable() const;
    // Held down by a pointer that pressed it while it was interactable.
    bool isPressed() const { return *pressed_; }

    // The graphic that shows the control (its own, unless set).
    Ref<Graphic> targetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic) { targetGraphic_ = graphic; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

  protected:
    Selectable() = default;
    Selectable(const Selectable& other) = default;

    void OnDisable() override { *pressed_ = false; }

  private:
    bool interactable_ = true;
    Fresh<bool> pressed_;  // a copy is not held down
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
