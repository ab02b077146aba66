#pragma once
// How a member takes part in a copy of its owner (Instantiate copies components with their copy
// constructors). With these, a component's defaulted copy constructor is the right one: every
// plain member is copied, and the two kinds below say what else happens.
//
//   Fresh<T>   a member that a copy does not take: the copy holds T{} (value-initialised, so a
//              struct's default member initialisers give its starting values). For run-time
//              state: flags, clocks, caches, what a script has going.
//   Owned<T>   a T owned on the heap, or none: the copy owns its own copy of it, made by T's copy
//              constructor. T may be incomplete in the owner's header; the owner then defaults
//              its copy constructor in its .cpp, where T is complete.
//              When T is an Object (a material or mesh instance of the component's own), the
//              references to it inside an Instantiate copy are pointed at the copy's own, as
//              references into the copied hierarchy are.
//
// Neither can be assigned by copy; components never are. Main thread only, as the objects are.

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/object.h"

namespace engine {
namespace detail {
inline void RecordOwnedCopy(const Object& original, const Object& copy) {
    if (copyRecording != nullptr) copyRecording->owned.emplace_back(original.objectId(), copy.objectId());
}
}  // namespace detail

template <class T>
class Fresh {
  public:
    Fresh() = default;
    Fresh(const Fresh&) {}
    Fresh& operator=(const Fresh&) = delete;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

  private:
    T value_{};
};

template <class T>
class Owned {
  public:
    Owned() = default;
    explicit Owned(std::unique_ptr<T> value) : value_(std::move(value)) {}
    Owned(const Owned& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (value_) detail::RecordOwnedCopy(*other.value_, *value_);
        }
    }
    Owned(Owned&&) noexcept = default;
    Owned& operator=(Owned&&) noexcept = default;
    Owned& operator=(const Owned&) = delete;
    ~Owned() = default;

    T* get() const { return value_.get(); }
    T& operator*() const { return *value_; }
    T* operator->() const { return value_.get(); }
    explicit operator bool() const { return value_ != nullptr; }
    void reset() { value_.reset(); }

  private:
    std::unique_ptr<T> value_;
};

}  // namespace engine
