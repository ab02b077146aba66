#pragma once
// Delegate<void(Args...)>: a listener that belongs to an owner, for the engine's and the SDK's
// listener lists (callback_list.h, persistent_event.h, the bindable values).
//
// Kinds, by how it is made:
//   Delegate(Ref(this), &Menu::Open)     a member function on its owner
//   Delegate(Ref(this), [this] { ... })  a function tied to its owner's life
//   Delegate(function)                   a function without an owner
// Lifetime: an owned delegate calls through only while its owner lives. From the owner's
// destruction on (the end of the frame of Destroy, or DestroyImmediate), or when made with an empty
// handle, calling it does nothing, so a listener that reaches into its component can never run
// after the component is gone. Lists skip such a delegate and drop it when next added to. A
// function without an owner is called for as long as it is listed; an empty delegate (default, or
// made from an empty std::function) does nothing.
//
// Equality, what removal from a list goes by: two member-function delegates are equal when they
// name the same owner (the same object, alive or not: its handle's slot and generation) and the same
// member function, as member-function pointers of one type compare; the owner's static type in the
// handle does not matter, the class the function is named through does (add and remove with
// &Menu::Open both times, not once through a derived class). A delegate made from a function equals
// only its copies (copies share the function). Empty delegates are equal.
//
// A Delegate held in a component's field is copied with it (Instantiate) as a Ref field is: an owner
// inside the copied hierarchy becomes the copy. Exceptions from the call pass to the caller (the
// lists' exception boundary). Main thread only, as Ref.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace engine {

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
  public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;

    // A member function (possibly of a base of T, possibly const) called on `owner`.
    template <class T, class C>
    requires std::derived_from<T, C> Delegate(Ref<T> owner, void (C::*method)(Args...))
        : Delegate(Ref<Object>(owner), method, &CallMethod<T, void (C::*)(Args...)>) {}
    template <class T, class C>
    requires std::derived_from<T, C> Delegate(Ref<T> owner, void (C::*method)(Args...) const)
        : Delegate(Ref<Object>(owner), method, &CallMethod<T, void (C::*)(Args...) const>) {}

    // A function called only while `owner` lives; what it captures may then be used safely.
    template <class T, class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>> && std::is_invocable_v<F&, Args...>)
        Delegate(Ref<T> owner, F&& function)
        : Delegate(std::forward<F>(function)) {
        if (call_ == nullptr) return;
        owner_ = Ref<Object>(owner);
        owned_ = true;
    }

    // A function without an owner.
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, Delegate> &&
             std::is_invocable_v<F&, Args...>) explicit Delegate(F&& function) {
        Function stored(std::forward<F>(function));
        if (!stored) return;
        function_ = std::make_shared<const Function>(std::move(stored));
        call_ = &CallFunction;
    }

    // The same as the two-argument constructors, as a named operation.
    template <class T, class M>
    static Delegate Bind(Ref<T> owner, M method) {
        return Delegate(std::move(owner), method);
    }

    // Calls the listener; nothing when empty or when its owner is gone.
    void operator()(Args... args) const {
        if (call_ == nullptr) return;
        Object* owner = owned_ ? owner_.get() : nullptr;
        if (owned_ && owner == nullptr) return;
        call_(*this, owner, std::forward<Args>(args)...);
    }

    // True when calling would call something: not empty, and the owner (if any) alive.
    explicit operator bool() const { return call_ != nullptr && (!owned_ || owner_); }
    // The owner's handle; empty for a delegate without an owner.
    const Ref<Object>& owner() const { return owner_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.owned_ != b.owned_ || a.owner_.id() != b.owner_.id()) return false;
        if (a.method_ == nullptr || b.method_ == nullptr)
            return a.method_ == b.method_ && a.function_ == b.function_ &&
                   (a.call_ == nullptr) == (b.call_ == nullptr);
        return (a.method_ == b.method_ || *a.method_->type == *b.method_->type) &&
               a.method_->same(a.bits_, b.bits_);
    }

  private:
    // A member-function pointer's bytes; its type is known again through `method_`.
    using MethodBits = std::array<std::byte, 2 * sizeof(void*)>;
    struct MethodType {
        const std::type_info* type;
        bool (*same)(const MethodBits&, const MethodBits&);
    };
    using Call = void (*)(const Delegate&, Object*, Args...);

    template <class M>
    static M MethodOf(const MethodBits& bits) {
        M method;
        std::memcpy(&method, bits.data(), sizeof(M));
        return method;
    }
    template <class M>
    static bool SameMethod(const MethodBits& a, const MethodBits& b) {
        return MethodOf<M>(a) == MethodOf<M>(b);
    }
    template <class M>
    static constexpr MethodType kMethodType{&typeid(M), &SameMethod<M>};

    template <class T, class M>
    static void CallMethod(const Delegate& self, Object* owner, Args... args) {
        (static_cast<T*>(owner)->*MethodOf<M>(self.bits_))(std::forward<Args>(args)...);
    }
    static void CallFunction(const Delegate& self, Object*, Args... args) {
        (*self.function_)(std::forward<Args>(args)...);
    }

    template <class M>
    Delegate(Ref<Object> owner, M method, Call call)
        : owner_(std::move(owner)), owned_(true), call_(call), method_(&kMethodType<M>) {
        static_assert(sizeof(M) <= sizeof(MethodBits) && std::is_trivially_copyable_v<M>);
        std::memcpy(bits_.data(), &method, sizeof(M));
    }

    Ref<Object> owner_;
    bool owned_ = false;
    Call call_ = nullptr;
    const MethodType* method_ = nullptr;  // set for a member function
    MethodBits bits_{};
    std::shared_ptr<const Function> function_;  // set for a function
};

}  // namespace engine
