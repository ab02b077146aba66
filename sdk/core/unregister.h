#pragma once
// Unregistration handles. Registering a listener gives a CustomUnRegister; calling UnRegister() on
// it (or on any copy of it: copies share one state) removes the listener, once; later calls do
// nothing. A handle never owns the event it came from: unregistering after the event is gone is a
// no-op, so handles may safely outlive what they point into. Handles can be tied to an object's
// destruction or disabling, or to the next scene unload (unregister_triggers.h), or collected in
// an IUnRegisterList and released together.
//
// Main thread only, like everything of the bindable-value kit.

#include <functional>
#include <memory>
#include <vector>

namespace SDK::Core {

class IUnRegister {
  public:
    virtual ~IUnRegister() = default;
    virtual void UnRegister() = 0;
};

class CustomUnRegister final : public IUnRegister {
  public:
    // An empty handle: UnRegister() does nothing.
    CustomUnRegister() = default;
    explicit CustomUnRegister(std::function<void()> onUnRegister);

    // Runs the action the first time on any copy of this handle, then forgets it.
    void UnRegister() override;

    // Copies of one handle compare equal; distinct handles do not.
    friend bool operator==(const CustomUnRegister& a, const CustomUnRegister& b) {
        return a.state_ == b.state_;
    }

  private:
    struct State {
        std::function<void()> mOnUnRegister;
    };
    std::shared_ptr<State> state_;
};

class IUnRegisterList {
  public:
    virtual ~IUnRegisterList() = default;
    virtual std::vector<CustomUnRegister>& UnregisterList() = 0;
};

class IUnRegisterListExtension {
  public:
    static void AddToUnregisterList(const CustomUnRegister& unRegister, IUnRegisterList& unRegisterList);
    // Unregisters every handle in list order, then empties the list.
    static void UnRegisterAll(IUnRegisterList& unRegisterList);
};

}  // namespace SDK::Core
