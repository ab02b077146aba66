#pragma once
// BindableProperty<T>: a value that tells its listeners when it changes. Setting Value runs the
// comparer of T against the current value; only when they differ is the value stored and every
// listener called once with the new value. The comparer is one per type T, shared by every
// bindable value of that T: the type's == until start-up registers the table of
// ComparerAutoRegister (comparer_auto_register.h); WithComparer/SetComparer replace it for all.
//
// Listeners follow EasyEvent (registration order, handles, re-entrancy, and lifetime: a listener
// that uses a component is registered with its owner, Register(Ref(this), &Hud::OnLoaded), and is
// silent once the owner is gone; UnRegister(delegate) removes the last equal registration). The
// values in use are bool, int, float and AdLoadState.
//
// Main thread only: nothing here locks. Code on a Java thread posts its write to the main thread
// (SDKThreadDispatcher::RunOnMainThread) instead of setting a value itself.

#include <functional>
#include <string>
#include <utility>

#include "sdk/core/easy_event.h"
#include "sdk/core/value_text.h"

namespace SDK::Core {

namespace detail {
// Defined with the comparer table; every program that has a bindable value thereby links the
// start-up hook that registers the table.
void LinkComparerTable();
}  // namespace detail

template <class T>
class IReadonlyBindableProperty : public IEasyEvent {
  public:
    using Listener = engine::Delegate<void(T)>;

    virtual T Value() const = 0;
    // Calls onValueChanged with the current value now, then on every change.
    virtual CustomUnRegister RegisterWithInitValue(std::function<void(T)> onValueChanged) = 0;
    virtual CustomUnRegister Register(std::function<void(T)> onValueChanged) = 0;
    using IEasyEvent::Register;

    // Listeners bound to their owner (delegate.h); nothing is called or registered for a gone owner.
    virtual CustomUnRegister RegisterWithInitValue(Listener onValueChanged) = 0;
    virtual CustomUnRegister Register(Listener onValueChanged) = 0;
    template <class O, class F>
    CustomUnRegister RegisterWithInitValue(engine::Ref<O> owner, F&& methodOrFunction) {
        return RegisterWithInitValue(Listener(std::move(owner), std::forward<F>(methodOrFunction)));
    }
    template <class O, class F>
    CustomUnRegister Register(engine::Ref<O> owner, F&& methodOrFunction) {
        return Register(Listener(std::move(owner), std::forward<F>(methodOrFunction)));
    }
    // Removes the last registration equal to `onValueChanged`.
    virtual void UnRegister(const Listener& onValueChanged) = 0;
};

template <class T>
class IBindableProperty : public IReadonlyBindableProperty<T> {
  public:
    using IReadonlyBindableProperty<T>::Value;
    virtual void Value(T newValue) = 0;
    virtual void SetValueWithoutEvent(T newValue) = 0;
};

template <class T>
class BindableProperty : public IBindableProperty<T> {
  public:
    using ComparerFn = std::function<bool(const T&, const T&)>;

    explicit BindableProperty(T defaultValue = T{}) : mValue(std::move(defaultValue)) {
        detail::LinkComparerTable();
    }
    BindableProperty(const BindableProperty&) = delete;
    BindableProperty& operator=(const BindableProperty&) = delete;
    virtual ~BindableProperty() = default;

    // The equality of T for every bindable value of T.
    static const ComparerFn& Comparer() { return ComparerSlot(); }
    static void SetComparer(ComparerFn comparer) { ComparerSlot() = std::move(comparer); }
    BindableProperty& WithComparer(ComparerFn comparer) {
        SetComparer(std::move(comparer));
        return *this;
    }

    T Value() const override { return GetValue(); }
    void Value(T newValue) override {
        if (Comparer()(newValue, mValue)) return;
        SetValue(newValue);
        mOnValueChanged.Trigger(newValue);
    }
    void SetValueWithoutEvent(T newValue) override { mValue = std::move(newValue); }

    CustomUnRegister Register(std::function<void(T)> onValueChanged) override {
        return mOnValueChanged.Register(std::move(onValueChanged));
    }
    CustomUnRegister RegisterWithInitValue(std::function<void(T)> onValueChanged) override {
        onValueChanged(mValue);
        return Register(std::move(onValueChanged));
    }
    // A listener that hears each change but not the value.
    CustomUnRegister Register(std::function<void()> onEvent) override {
        return mOnValueChanged.Register(std::move(onEvent));
    }
    using Listener = typename IReadonlyBindableProperty<T>::Listener;
    using IReadonlyBindableProperty<T>::Register;
    using IReadonlyBindableProperty<T>::RegisterWithInitValue;
    CustomUnRegister Register(Listener onValueChanged) override {
        return mOnValueChanged.Register(std::move(onValueChanged));
    }
    CustomUnRegister RegisterWithInitValue(Listener onValueChanged) override {
        onValueChanged(mValue);
        return Register(std::move(onValueChanged));
    }
    void UnRegister(const Listener& onValueChanged) override { mOnValueChanged.UnRegister(onValueChanged); }

    std::string ToString() const { return ValueText(GetValue()); }

  protected:
    virtual void SetValue(T newValue) { mValue = std::move(newValue); }
    virtual T GetValue() const { return mValue; }

    T mValue;

  private:
    static ComparerFn& ComparerSlot() {
        static ComparerFn comparer = [](const T& a, const T& b) { return a == b; };
        return comparer;
    }

    EasyEvent<T> mOnValueChanged;
};

}  // namespace SDK::Core
