/*
 * Turns presses into handler calls in three stages: a hit test picks one graphic, a climb through
 * its parents finds the objects with live handlers, and guarded calls deliver the event.
 * PointerDown stores what it found in a map keyed by pointer id. PointerMove and PointerUp work
 * from that entry and do nothing for an id without one. ProcessInput drives them each frame from a
 * hook, and direct callers take the same path.
 */
#include "platform/ui/event_system.h"

#include <map>
#include <tuple>
#include <vector>

#include "platform/core/callback_guard.h"
#include "platform/core/frame_hooks.h"
#include "platform/core/game_object.h"
#include "platform/core/process_state.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace engine {

namespace {

// Shares the map with the finger ids and matches the id PointerEventData gives the first mouse
// button.
constexpr int kMousePointer = -1;

struct PointerState {
    PointerEventData data;
    Ref<GameObject> clickHandler;  // the object that would take a click, as found at the press
};

// Held pointers; none after an engine reset.
std::map<int, PointerState>& Pointers() {
    // Built on the first call, so it does not depend on the order in which globals are
    // initialised.
    static ProcessState<std::map<int, PointerState>> pointers("EventSystem");
    return *pointers;
}

// The frame's presses, once the input area has polled.
const FrameHookRegistrar pointerEvents(FramePhase::InputEvents, "EventSystem",
                                       [] { EventSystem::ProcessInput(); });

// Only a Behaviour can be disabled by itself; any other component is live whenever its object is
// active.
bool IsLive(const Component& component) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
        return behaviour->isActiveAndEnabled();
    return component.gameObject().activeInHierarchy();
}

template <class Handler>
std::vector<Ref<Component>> LiveHandlersOn(const GameObject& object) {
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        // The handler interfaces do not derive from Component, so this cast goes sideways through
        // the object's real class and needs the dynamic type.
        if (dynamic_cast<Handler*>(&component) != nullptr && IsLive(component))
            handlers.emplace_back(component);
    }
    return handlers;
}

// The first object from `start` upwards with a live handler of the kind.
template <class Handler>
Ref<GameObject> HandlerObject(const Ref<GameObject>& start) {
    for (const Transform* at = start ? &start->transform() : nullptr; at != nullptr;
         at = at->parent().get()) {
        // An object whose handlers are all disabled is passed over, and the climb goes on to its
        // parent.
        if (!LiveHandlersOn<Handler>(at->gameObject()).empty()) return Ref<GameObject>(at->gameObject());
    }
    return {};
}

template <class Handler, class Send>
void SendTo(const Ref<GameObject>& object, Send&& send) {
    if (!object) return;
    // The list is collected before the first call, so a handler may add or remove components
    // without upsetting the loop. A handler can also destroy a later one, hence the test of each
    // Ref. Liveness is not tested again between calls.
    for (const Ref<Component>& handler : LiveHandlersOn<Handler>(*object)) {
        if (!handler) continue;
        InvokeGuarded(*handler, [&] { send(dynamic_cast<Handler&>(*handler)); });
    }
}

Ref<GameObject> ObjectUnder(Vector2 screenPoint) {
    const Ref<Graphic> hit = EventSystem::RaycastTop(screenPoint);
    return hit ? Ref<GameObject>(hit->gameObject()) : Ref<GameObject>();
}

}  // namespace

Ref<Graphic> EventSystem::RaycastTop(Vector2 screenPoint) {
    Ref<Graphic> top;
    std::tuple<int, int> topKey{0, -1};
    int sequence = 0;
    for (Canvas* root : Canvas::RootCanvasesInDrawOrder()) {
        ForEachInHierarchy(root->gameObject(), [&](GameObject& object) {
            if (!object.activeInHierarchy()) return false;
            for (const Canvas* nested : object.GetComponents<Canvas>()) {
                if (!nested->enabled()) return false;
            }
            for (Graphic* graphic : object.GetComponents<Graphic>()) {
                ++sequence;
                if (!graphic->Raycast(screenPoint)) continue;
                const Ref<Canvas> canvas = graphic->canvas();
                // Sorting order decides first and the running count second: a graphic with key (1,
                // 3) beats one with (0, 9), and at equal order the later one in the walk wins.
                const std::tuple<int, int> key{canvas ? canvas->sortingCanvas().sortingOrder() : 0, sequence};
                // The first hit is taken whatever its key, so a canvas with a negative sorting
                // order can still be hit.
                if (!top || key > topKey) {
                    top = Ref<Graphic>(graphic);
                    topKey = key;
                }
            }
            return true;
        });
    }
    return top;
}

void EventSystem::PointerDown(int pointerId, Vector2 screenPoint, PointerButton button) {
    PointerState state;
    state.data.pointerId = pointerId;
    state.data.button = button;
    state.data.position = screenPoint;
    state.data.pressPosition = screenPoint;
    state.data.pointerEnter = ObjectUnder(screenPoint);

    const Ref<GameObject> downHandler = HandlerObject<IPointerDownHandler>(state.data.pointerEnter);
    state.clickHandler = HandlerObject<IPointerClickHandler>(state.data.pointerEnter);
    // With no down handler the click handler's object counts as pressed, so it still gets the up
    // event if it has a handler for it.
    state.data.pointerPress = downHandler ? downHandler : state.clickHandler;
    // Stored before the handlers run, so IsPointerDown and PressedObject already answer for this
    // press inside OnPointerDown. A second down with the same id replaces the earlier press.
    Pointers()[pointerId] = state;
    SendTo<IPointerDownHandler>(downHandler,
                                [&](IPointerDownHandler& handler) { handler.OnPointerDown(state.data); });
}

void EventSystem::PointerMove(int pointerId, Vector2 screenPoint) {
    const auto found = Pointers().find(pointerId);
    if (found == Pointers().end()) return;
    found->second.data.position = screenPoint;
}

Ref<GameObject> EventSystem::PointerUp(int pointerId, Vector2 screenPoint) {
    const auto found = Pointers().find(pointerId);
    if (found == Pointers().end()) return {};
    // Copied because the erase invalidates the iterator. Erasing before the handlers run means the
    // pointer already counts as released inside them, and a new press they start under this id is
    // kept.
    PointerState state = found->second;
    Pointers().erase(found);

    state.data.position = screenPoint;
    state.data.pointerEnter = ObjectUnder(screenPoint);
    SendTo<IPointerUpHandler>(state.data.pointerPress,
                              [&](IPointerUpHandler& handler) { handler.OnPointerUp(state.data); });

    // Looked up after the up event, so a click handler that OnPointerUp has just disabled is no
    // longer found.
    const Ref<GameObject> clickHandler = HandlerObject<IPointerClickHandler>(state.data.pointerEnter);
    // Compares click handlers, not the pressed object: when a child took the down event and its
    // parent handles clicks, releasing over the child still clicks the parent.
    if (clickHandler && clickHandler == state.clickHandler) {
        state.data.clickTime = Time::unscaledTime();
        state.data.clickCount = 1;
        SendTo<IPointerClickHandler>(
            clickHandler, [&](IPointerClickHandler& handler) { handler.OnPointerClick(state.data); });
        return clickHandler;
    }
    return {};
}

Ref<GameObject> EventSystem::PointerClick(int pointerId, Vector2 screenPoint) {
    PointerDown(pointerId, screenPoint);
    return PointerUp(pointerId, screenPoint);
}

bool EventSystem::IsPointerDown(int pointerId) {
    return Pointers().contains(pointerId);
}

Ref<GameObject> EventSystem::PressedObject(int pointerId) {
    const auto found = Pointers().find(pointerId);
    return found != Pointers().end() ? found->second.data.pointerPress : Ref<GameObject>();
}

void EventSystem::ProcessInput() {
    // Any touch in the frame leaves the mouse unread, so a contact reported both ways is not
    // handled twice.
    if (Input::touchCount() > 0) {
        for (const Touch& touch : Input::touches()) {
            switch (touch.phase) {
                case TouchPhase::Began:
                    PointerDown(touch.fingerId, touch.position);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    PointerMove(touch.fingerId, touch.position);
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    PointerUp(touch.fingerId, touch.position);
                    break;
            }
        }
        return;
    }
    const Vector3 mouse = Input::mousePosition();
    const Vector2 point{mouse.x, mouse.y};
    // Down, move and up are read in this order so that a press and release within one frame still
    // make a complete click.
    if (Input::GetMouseButtonDown(0)) PointerDown(kMousePointer, point);
    if (Input::GetMouseButton(0)) PointerMove(kMousePointer, point);
    if (Input::GetMouseButtonUp(0)) PointerUp(kMousePointer, point);
}

}  // namespace engine
