#pragma once
// Ref<T>: a weak handle to an Object (a slot index and generation in the object table). Whoever
// does not own an object holds a Ref to it. A Ref tests false when it is empty or its object has
// been destroyed; reaching through it then (->, *) throws MissingReferenceException, which the
// engine catches at the callback boundary and logs, so a missing object stops that step only.
//
// Ref<Derived> converts to Ref<Base>; As<U>() is the checked downcast. Two Refs are equal when
// they name the same live object or are both null, as the original engine compares objects.

#include <compare>
#include <cstddef>
#include <exception>
#include <string>
#include <type_traits>

#include "platform/core/object.h"
#include "platform/core/object_table.h"
#include "platform/core/type_name.h"

namespace engine {

class MissingReferenceException : public std::exception {
  public:
    explicit MissingReferenceException(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

namespace detail {
[[noreturn]] void ThrowMissingReference(ObjectId id, std::string_view declaredType);
}

template <class T>
class Ref {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> points at Objects");

  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object != nullptr ? object->objectId() : detail::ObjectId{}) {}
    Ref(T& object) : id_(object.objectId()) {}
    Ref(const Ref& other) : id_(other.id_) { Track(); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : id_(other.id()) { Track(); }
    Ref& operator=(const Ref& other) = default;

    // Access; get() is null when empty or dead
    T* get() const noexcept { return static_cast<T*>(detail::ObjectTable::Resolve(id_)); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    T& operator*() const {
        T* object = get();
        if (object == nullptr) detail::ThrowMissingReference(id_, TypeName<T>());
        return *object;
    }
    T* operator->() const { return &**this; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    detail::ObjectId id() const { return id_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    void Track() {
        if (detail::copyRecording != nullptr) detail::copyRecording->refs.push_back(&id_);
    }

    detail::ObjectId id_;
};

template <class T>
void Object::Destroy(const Ref<T>& object, float delay) {
    Destroy(object.get(), delay);
}

}  // namespace engine
