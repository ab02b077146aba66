#pragma once
// CallbackList<Args...>: listeners added by code and called in the order they were added, each
// behind an exception boundary: one that throws is reported through `onFailure` and the others
// still run. Adding or removing during Invoke takes effect at the next Invoke. Copies start empty
// (the listeners belong to the code that added them, not to a copied object). Main thread only.
//
// Lifetime: a listener that uses a component is added with its owner (delegate.h), as a member
// function, Add(Ref(this), &Menu::OnLoaded), or as a function, Add(Ref(this), [this](...) {...}); it
// is silent from the owner's destruction on, and the list drops it at its next Add. A bare function,
// Add(function), has no owner: it runs until it is removed, so it must not capture what may die
// first. Removal goes by the id Add returned, or by a delegate equal to the one added (the same
// member function on the same owner), which removes the last equal one.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/delegate.h"
#include "platform/core/ref.h"

namespace engine {

struct ListenerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

template <class... Args>
class CallbackList {
  public:
    using Callback = std::function<void(Args...)>;
    using Listener = Delegate<void(Args...)>;

    CallbackList() = default;
    CallbackList(const CallbackList&) {}
    CallbackList& operator=(const CallbackList& other) {
        if (this != &other) entries_.clear();
        return *this;
    }
    CallbackList(CallbackList&&) noexcept = default;
    CallbackList& operator=(CallbackList&&) noexcept = default;

    ListenerId Add(Callback callback) { return Add(Listener(std::move(callback))); }
    ListenerId Add(Listener listener) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.listener; });
        const ListenerId id{++lastId_};
        entries_.push_back({id.value, std::move(listener)});
        return id;
    }
    // A member function or a function called on `owner` while it lives (Listener's constructors).
    template <class T, class F>
    ListenerId Add(Ref<T> owner, F&& methodOrFunction) {
        return Add(Listener(std::move(owner), std::forward<F>(methodOrFunction)));
    }

    void Remove(ListenerId id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id.value; });
    }
    // Removes the last listener equal to `listener`; false when there was none.
    bool Remove(const Listener& listener) {
        const auto last = std::find_if(entries_.rbegin(), entries_.rend(),
                                       [&](const Entry& entry) { return entry.listener == listener; });
        if (last == entries_.rend()) return false;
        entries_.erase(std::next(last).base());
        return true;
    }
    void Clear() { entries_.clear(); }
    // The listeners that would be called now (those whose owner is gone are not counted).
    std::size_t size() const {
        return static_cast<std::size_t>(std::count_if(
            entries_.begin(), entries_.end(), [](const Entry& entry) { return bool(entry.listener); }));
    }

    // `onFailure(const std::exception*)` gets each listener's exception (null for a non-standard one).
    template <class OnFailure>
    void Invoke(OnFailure&& onFailure, Args... args) const {
        InvokeEach(Snapshot(), onFailure, args...);
    }

    // The listeners as they are now, to call later even if this list has gone.
    using Listeners = std::vector<Listener>;
    Listeners Snapshot() const {
        Listeners listeners;
        listeners.reserve(entries_.size());
        for (const Entry& entry : entries_) listeners.push_back(entry.listener);
        return listeners;
    }
    template <class OnFailure>
    static void InvokeEach(const Listeners& listeners, OnFailure&& onFailure, Args... args) {
        for (const Listener& listener : listeners) {
            try {
                listener(args...);
            } catch (const std::exception& error) {
                onFailure(&error);
            } catch (...) {
                onFailure(nullptr);
            }
        }
    }

  private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
    };

    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
