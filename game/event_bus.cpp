#include "game/event_bus.h"

#include <algorithm>
#include <map>

#include "platform/core/process_state.h"

namespace game {
namespace {

// An entry, once made for an id, stays (with an empty list when every listener has gone).
std::map<GameEventId, EventEntry>& Table() {
    static engine::ProcessState<std::map<GameEventId, EventEntry>> table("EventBus");
    return *table;
}

}  // namespace

void EventBus::AddListener(GameEventId id, Listener listener) {
    Table()[id].listeners.push_back(std::move(listener));
}

void EventBus::RemoveListener(GameEventId id, const Listener& listener) {
    const auto entry = Table().find(id);
    if (entry == Table().end()) return;
    auto& listeners = entry->second.listeners;
    const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

void EventBus::Raise(GameEventId id) {
    const auto entry = Table().find(id);
    if (entry == Table().end()) return;
    // The list as it stands now: listeners may add and remove while they are called.
    const std::vector<Listener> snapshot = entry->second.listeners;
    for (const Listener& listener : snapshot) listener();
}

std::size_t EventBus::ListenerCount(GameEventId id) {
    const auto entry = Table().find(id);
    return entry == Table().end() ? 0 : entry->second.listeners.size();
}

}  // namespace game
