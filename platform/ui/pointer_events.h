#pragma once
// What the pointer router sends to components: a component that wants pointer presses derives
// from the handler interfaces beside its Behaviour base, e.g.
//
//     class Pedal : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
//         void OnPointerDown(PointerEventData& data) override { pressing = true; }
//         void OnPointerUp(PointerEventData& data) override { pressing = false; }
//     };
//
// Only live components (enabled, object active) receive events. See event_system.h for who gets
// which event.

#include "platform/core/game_object.h"
#include "platform/core/math/vector2.h"
#include "platform/core/ref.h"

namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    int pointerId = -1;  // the finger id of a touch; -1, -2, -3 for the mouse buttons
    PointerButton button = PointerButton::Left;
    Vector2 position;              // now, screen pixels from the bottom left
    Vector2 pressPosition;         // where the press began
    Ref<GameObject> pointerEnter;  // the object the pointer is over (the hit graphic's)
    Ref<GameObject> pointerPress;  // the object that took the press (down or click handler)
    float clickTime = 0.0f;        // unscaled time of the last click
    int clickCount = 0;
};

class IPointerDownHandler {
  public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;

  protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
  public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;

  protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
  public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;

  protected:
    ~IPointerClickHandler() = default;
};

}  // namespace engine
