#pragma once
// CallbackList<Args...>: functions added by code and called in the order they were added, each
// behind an exception boundary: one that throws is reported through `onFailure` and the others
// still run. Adding or removing during Invoke takes effect at the next Invoke. Copies start empty
// (the callbacks belong to the code that added them, not to a copied object). Main thread only.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct ListenerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

template <class... Args>
class CallbackList {
  public:
    using Callback = std::function<void(Args...)>;

    CallbackList() = default;
    CallbackList(const CallbackList&) {}
    CallbackList& operator=(const CallbackList& other) {
        if (this != &other) entries_.clear();
        return *this;
    }
    CallbackList(CallbackList&&) noexcept = default;
    CallbackList& operator=(CallbackList&&) noexcept = default;

    ListenerId Add(Callback callback) {
        const ListenerId id{++lastId_};
        entries_.push_back({id.value, std::make_shared<Callback>(std::move(callback))});
        return id;
    }
    void Remove(ListenerId id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id.value; });
    }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

    // `onFailure(const std::exception*)` gets each callback's exception (null for a non-standard one).
    template <class OnFailure>
    void Invoke(OnFailure&& onFailure, Args... args) const {
        InvokeEach(Snapshot(), onFailure, args...);
    }

    // The callbacks as they are now, to call later even if this list has gone.
    using Callbacks = std::vector<std::shared_ptr<Callback>>;
    Callbacks Snapshot() const {
        Callbacks callbacks;
        callbacks.reserve(entries_.size());
        for (const Entry& entry : entries_) callbacks.push_back(entry.callback);
        return callbacks;
    }
    template <class OnFailure>
    static void InvokeEach(const Callbacks& callbacks, OnFailure&& onFailure, Args... args) {
        for (const auto& callback : callbacks) {
            try {
                (*callback)(args...);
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
        std::shared_ptr<Callback> callback;
    };

    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
