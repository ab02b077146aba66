#pragma once
// EventBus: the play scenes' process-wide publish-and-subscribe bus. The countdown tells the HUD
// that time runs short, and hears from the add-time ad that time was earned, without either
// knowing the other. Events carry no data: an event is its GameEventId.
//
// Listeners are delegates (platform/core/delegate.h): equal when they call the same operation on
// the same owner, and silent once their owner is gone, so a listener whose component was destroyed
// without removing itself does nothing. The same listener may be added more than once;
// RemoveListener takes away the last equal one. Raise calls the listeners as they stood when it
// began, in the order they were added: a listener added or removed during a raise counts from the
// next raise. A listener that throws ends the raise, and the exception passes to Raise's caller.
// Nothing is reported for an id nobody listens to.
//
// The table lives for the process (it survives scene loads) and is fresh after an engine reset.
// Main thread only.

#include <cstddef>
#include <vector>

#include "platform/core/delegate.h"
#include "platform/core/enum_names.h"

namespace game {

ENGINE_ENUM(GameEventId, int, AD_ADD_TIME = 0, TIME_WARING = 1, TIME_WARING_Cancel = 2);

// One id's listeners, in the order they were added.
struct EventEntry {
    std::vector<engine::Delegate<void()>> listeners;
};

class EventBus {
  public:
    using Listener = engine::Delegate<void()>;

    EventBus() = delete;

    static void AddListener(GameEventId id, Listener listener);
    static void RemoveListener(GameEventId id, const Listener& listener);
    static void Raise(GameEventId id);

    // A member function of a component: AddListener(id, Ref(this), &Hud::Show).
    template <class T, class M>
    static void AddListener(GameEventId id, engine::Ref<T> owner, M method) {
        AddListener(id, Listener(std::move(owner), method));
    }
    template <class T, class M>
    static void RemoveListener(GameEventId id, engine::Ref<T> owner, M method) {
        RemoveListener(id, Listener(std::move(owner), method));
    }

    // The listeners of `id` as listed now, those of destroyed owners included.
    static std::size_t ListenerCount(GameEventId id);
};

}  // namespace game
