#pragma once
// EasyEvent<Args...>: a plain event with zero to three (or more) arguments. Listeners run in
// registration order on the caller's thread; Register returns the handle that removes that one
// registration (unregister.h). Re-entrancy is defined: a listener added while the event is being
// triggered first hears the next Trigger; a listener removed while it is being triggered (by
// itself or another) is not called after its removal. A listener that throws stops that Trigger
// and the exception reaches its caller.
//
// Every form also takes an argument-less listener (IEasyEvent), which ignores the arguments.
//
// Lifetime: a listener that uses a component is registered with its owner (platform/core/delegate.h),
// as a member function, Register(Ref(this), &Hud::OnReward), or as a function, Register(Ref(this),
// [this](int coins) {...}); it is silent once the owner is gone, and the event drops it at its next
// Register, so no handle needs keeping for it. A plain function runs until its handle unregisters
// it. UnRegister(delegate) removes the last registration equal to `delegate` (the same member
// function on the same owner), as an event bus removes "the same" listener.
//
// Main thread only: nothing here locks.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/delegate.h"
#include "platform/core/ref.h"
#include "sdk/core/unregister.h"

namespace SDK::Core {

class IEasyEvent {
  public:
    virtual ~IEasyEvent() = default;
    virtual CustomUnRegister Register(std::function<void()> onEvent) = 0;
};

namespace detail {

// The listeners of one event, shared with its handles through weak pointers.
template <class... Args>
class ListenerList {
  public:
    using Listener = engine::Delegate<void(Args...)>;

    static CustomUnRegister Add(const std::shared_ptr<ListenerList>& list, Listener listener) {
        if (!listener) return {};
        std::erase_if(list->entries_, [](const auto& entry) { return !entry->listener; });
        const std::uint64_t id = list->nextId_++;
        list->entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
        return CustomUnRegister([weak = std::weak_ptr<ListenerList>(list), id] {
            if (auto alive = weak.lock()) alive->Remove(id);
        });
    }

    // Removes the last entry equal to `listener`, as its handle would.
    void RemoveLast(const Listener& listener) {
        const auto last = std::find_if(entries_.rbegin(), entries_.rend(),
                                       [&](const auto& entry) { return entry->listener == listener; });
        if (last != entries_.rend()) Remove((*last)->id);
    }

    void Trigger(const Args&... args) const {
        // A snapshot, so listeners may add and remove listeners while they run.
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!entry->removed) entry->listener(args...);
        }
    }

  private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
        bool removed = false;
    };

    void Remove(std::uint64_t id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace detail

template <class... Args>
class EasyEvent : public IEasyEvent {
  public:
    using Listener = engine::Delegate<void(Args...)>;

    EasyEvent() = default;
    EasyEvent(const EasyEvent&) = delete;
    EasyEvent& operator=(const EasyEvent&) = delete;

    // A listener taking the event's arguments. An empty function registers nothing.
    template <class F>
    requires(sizeof...(Args) > 0 && !std::same_as<std::remove_cvref_t<F>, Listener> &&
             std::is_invocable_v<F&, Args...>) CustomUnRegister Register(F&& onEvent) {
        return List::Add(mOnEvent, Listener(std::forward<F>(onEvent)));
    }
    // A listener bound to its owner; registers nothing when the owner is already gone.
    CustomUnRegister Register(Listener onEvent) { return List::Add(mOnEvent, std::move(onEvent)); }
    template <class T, class F>
    CustomUnRegister Register(engine::Ref<T> owner, F&& methodOrFunction) {
        return Register(Listener(std::move(owner), std::forward<F>(methodOrFunction)));
    }
    // Removes the last registration equal to `onEvent`; nothing when there is none.
    void UnRegister(const Listener& onEvent) { mOnEvent->RemoveLast(onEvent); }

    // A listener without arguments; on the forms with arguments it ignores them.
    CustomUnRegister Register(std::function<void()> onEvent) override {
        if constexpr (sizeof...(Args) == 0) {
            return List::Add(mOnEvent, Listener(std::move(onEvent)));
        } else {
            if (!onEvent) return {};
            return List::Add(mOnEvent,
                             Listener([onEvent = std::move(onEvent)](const Args&...) { onEvent(); }));
        }
    }

    // Calls onEvent once now, then registers it (argument-less form only).
    CustomUnRegister RegisterWithACall(std::function<void()> onEvent) requires(sizeof...(Args) == 0) {
        onEvent();
        return Register(std::move(onEvent));
    }

    void Trigger(const Args&... args) const { mOnEvent->Trigger(args...); }

  private:
    using List = detail::ListenerList<Args...>;
    std::shared_ptr<List> mOnEvent = std::make_shared<List>();
};

}  // namespace SDK::Core
