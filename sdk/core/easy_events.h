#pragma once
// EasyEvents: events looked up by their type. Each registry holds at most one event of a type T
// (an IEasyEvent with a default constructor); the static Get/Register act on the one global
// registry. Adding a type twice is an error (std::logic_error), as a duplicate dictionary key is.
// Main thread only.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "platform/core/type_name.h"
#include "sdk/core/easy_event.h"

namespace SDK::Core {

class EasyEvents {
  public:
    // The global registry's event of type T, or null.
    template <class T>
    static T* Get() {
        return mGlobalEvents().GetEvent<T>();
    }
    // Adds a new event of type T to the global registry.
    template <class T>
    static void Register() {
        mGlobalEvents().AddEvent<T>();
    }

    template <class T>
    void AddEvent() {
        static_assert(std::is_base_of_v<IEasyEvent, T> && std::is_default_constructible_v<T>);
        if (!mTypeEvents.try_emplace(typeid(T), std::make_unique<T>()).second) {
            throw std::logic_error("EasyEvents: an event of type " + std::string(engine::TypeName<T>()) +
                                   " is already registered");
        }
    }

    template <class T>
    T* GetEvent() const {
        const auto it = mTypeEvents.find(typeid(T));
        return it == mTypeEvents.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    template <class T>
    T& GetOrAddEvent() {
        if (T* existing = GetEvent<T>()) return *existing;
        AddEvent<T>();
        return *GetEvent<T>();
    }

  private:
    static EasyEvents& mGlobalEvents();

    std::unordered_map<std::type_index, std::unique_ptr<IEasyEvent>> mTypeEvents;
};

}  // namespace SDK::Core
