#include "sdk/core/unregister.h"

#include <utility>

namespace SDK::Core {

CustomUnRegister::CustomUnRegister(std::function<void()> onUnRegister)
    : state_(std::make_shared<State>(State{std::move(onUnRegister)})) {
}

void CustomUnRegister::UnRegister() {
    if (!state_ || !state_->mOnUnRegister) return;
    // Cleared before it runs, so an action that reaches this handle again does nothing.
    auto action = std::exchange(state_->mOnUnRegister, nullptr);
    action();
}

void IUnRegisterListExtension::AddToUnregisterList(const CustomUnRegister& unRegister,
                                                   IUnRegisterList& unRegisterList) {
    unRegisterList.UnregisterList().push_back(unRegister);
}

void IUnRegisterListExtension::UnRegisterAll(IUnRegisterList& unRegisterList) {
    // Taken out first, so a handle whose action adds to the list leaves that for the next release.
    auto handles = std::exchange(unRegisterList.UnregisterList(), {});
    for (CustomUnRegister& handle : handles) handle.UnRegister();
}

}  // namespace SDK::Core
