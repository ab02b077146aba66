#pragma once
// PersistentEvent<Args...>: an event with two kinds of listeners, as a UI button's click or a
// slider's change has. Persistent calls come from scene data (a target object, a component type, a
// method and a constant argument) and are copied with the component (Instantiate); runtime
// listeners are added by code, belong to that code and are not copied. Invoke runs the persistent
// calls in their order, then the runtime listeners in theirs.
//
// Runtime listeners follow CallbackList (callback_list.h): one that uses a component is added with
// its owner, AddListener(Ref(this), &Menu::Open) or AddListener(Ref(this), [this] {...}), and is
// silent once the owner is gone; a bare function, AddListener(function), runs until removed.
// RemoveListener takes the id AddListener returned or a delegate equal to the one added.
//
// A call without a constant passes the event's first argument to a method that takes one (a
// slider's value), and nothing to one that takes none. Every call is an exception boundary: one
// that throws (a dead target: MissingReferenceException) is logged with its target's path, or the
// event owner's for a runtime listener, and the others still run. Listeners added or removed while
// the event runs take effect at its next Invoke. Main thread only.
//
// Scene data for a PersistentEvent field is an array of calls:
//   [{"target": "Canvas/Menu", "type": "Levels", "method": "LevelSelection", "argument": 3}]
// ("argument" is optional; "type": "GameObject" targets the object itself.)

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/reflection.h"

namespace engine {

struct PersistentCall {
    Ref<Object> target;
    std::string targetPath;  // "Canvas/Menu (Levels)": names the target in the log once it is gone
    const MethodBinding* method = nullptr;
    MethodArgument argument;  // the constant; empty: the event's argument, or none

    // Binds by names as scene data does: the component of type `typeName` on `object` ("GameObject":
    // the object). Throws SceneError for an unknown type, method, missing component, or an argument
    // of the wrong kind.
    static PersistentCall Bind(GameObject& object, std::string_view typeName, std::string_view methodName,
                               MethodArgument argument = {});
};

namespace detail {
// One call from scene data; failures through `context`. `eventKind` is what the event passes on
// to a call without a constant.
PersistentCall ReadPersistentCall(const FieldValue& value, ArgumentKind eventKind,
                                  const BindContext& context);
// Runs the call, passing `eventArgument` when the call has no constant; logs a failure.
void RunPersistentCall(const PersistentCall& call, const MethodArgument& eventArgument) noexcept;
// Logs a runtime listener's failure with the owner's path.
void LogListenerFailure(const Ref<Component>& owner, const std::exception* error) noexcept;
}  // namespace detail

template <class... Args>
class PersistentEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // The component whose event this is; names runtime listeners' failures in the log.
    void SetOwner(const Component& owner) { owner_ = Ref<Component>(const_cast<Component&>(owner)); }

    // Runtime listeners
    ListenerId AddListener(Listener listener) { return runtime_.Add(std::move(listener)); }
    ListenerId AddListener(Delegate<void(Args...)> listener) { return runtime_.Add(std::move(listener)); }
    template <class T, class F>
    ListenerId AddListener(Ref<T> owner, F&& methodOrFunction) {
        return runtime_.Add(std::move(owner), std::forward<F>(methodOrFunction));
    }
    void RemoveListener(ListenerId id) { runtime_.Remove(id); }
    // Removes the last runtime listener equal to `listener`; false when there was none.
    bool RemoveListener(const Delegate<void(Args...)>& listener) { return runtime_.Remove(listener); }
    // Removes the runtime listeners only; the persistent calls stay.
    void RemoveAllListeners() { runtime_.Clear(); }
    std::size_t listenerCount() const { return runtime_.size(); }

    // Persistent calls
    void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }
    void SetPersistentCalls(std::vector<PersistentCall> calls) { persistent_ = std::move(calls); }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
    std::size_t GetPersistentEventCount() const { return persistent_.size(); }

    // Works on copies, so a listener may destroy the event's owner.
    void Invoke(Args... args) {
        const MethodArgument eventArgument = FirstArgument(args...);
        const std::vector<PersistentCall> calls = persistent_;
        const auto runtime = runtime_.Snapshot();
        const auto onFailure = [owner = owner_](const std::exception* error) {
            detail::LogListenerFailure(owner, error);
        };
        for (const PersistentCall& call : calls) detail::RunPersistentCall(call, eventArgument);
        CallbackList<Args...>::InvokeEach(runtime, onFailure, args...);
    }

  private:
    static MethodArgument FirstArgument() { return {}; }

    template <class First, class... Rest>
    static MethodArgument FirstArgument(const First& first, const Rest&...) {
        return ToMethodArgument(first);
    }

    Ref<Component> owner_;
    std::vector<PersistentCall> persistent_;
    CallbackList<Args...> runtime_;
};

template <class... Args>
struct FieldTraits<PersistentEvent<Args...>> {
    static constexpr ArgumentKind EventKind() {
        if constexpr (sizeof...(Args) == 0) {
            return ArgumentKind::None;
        } else {
            return detail::ParameterKind<std::tuple_element_t<0, std::tuple<Args...>>>();
        }
    }
    static void Read(const FieldValue& value, PersistentEvent<Args...>& out, const BindContext& context) {
        const FieldValue& array = detail::CheckArray(value, context);
        std::vector<PersistentCall> calls;
        calls.reserve(array.size());
        for (const FieldValue& call : array)
            calls.push_back(detail::ReadPersistentCall(call, EventKind(), context));
        out.SetPersistentCalls(std::move(calls));
    }
};

}  // namespace engine
