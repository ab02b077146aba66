#pragma once
// EventSystem: routes pointer presses to UI components, as the original engine's event system
// does. A press at a screen point is tested against every graphic of the live canvases; the
// top-most hit (canvas.h: draw order) is the one pointed at, so whatever covers a control takes the
// press instead of it. From the hit object upwards, the first object with a live handler gets the
// event:
//
//   down   IPointerDownHandler; the object that took it (or else the click handler) is "pressed"
//   up     sent to the pressed object, wherever the pointer is now
//   click  after the up, IPointerClickHandler of the object now pointed at, if that is the object
//          pressed: a press that slides off its control clicks nothing
//
// Pointers are independent (each finger, the mouse). Time plays no part, so the UI works at time
// scale 0. Handlers run inside the engine's exception boundary. Main thread only.
//
// Input: ProcessInput reads the frame's touches (or, with no touch, the primary mouse button) and
// turns them into presses; the UI area runs it every frame after the input update (its InputEvents
// hook). Tests press directly, or use ui_testing.h. An engine reset forgets every held pointer.

#include "platform/core/math/vector2.h"
#include "platform/core/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace engine {

class EventSystem {
  public:
    // The top-most graphic a pointer at `screenPoint` hits; empty when it hits none.
    static Ref<Graphic> RaycastTop(Vector2 screenPoint);

    static void PointerDown(int pointerId, Vector2 screenPoint, PointerButton button = PointerButton::Left);
    // Moves a held pointer (what it is over decides the click at the up).
    static void PointerMove(int pointerId, Vector2 screenPoint);
    // The object that got the click; empty when there was none.
    static Ref<GameObject> PointerUp(int pointerId, Vector2 screenPoint);
    // Down and up at one point; the object that got the click.
    static Ref<GameObject> PointerClick(int pointerId, Vector2 screenPoint);

    // Whether a pointer is held, and the object it pressed.
    static bool IsPointerDown(int pointerId);
    static Ref<GameObject> PressedObject(int pointerId);

    // Touches and the mouse of the current frame (platform/input) as presses.
    static void ProcessInput();
};

}  // namespace engine
