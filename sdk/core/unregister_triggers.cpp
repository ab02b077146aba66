/*
 * Keeps the handles of each trigger in one list and releases that list when the trigger's engine
 * message arrives. The extension methods find or make the fitting trigger, give it the handle and
 * return the same handle, so the caller can still unregister early. Releases all go through
 * UnRegisterTrigger::UnRegister, where a handle that was already used does nothing.
 */
#include "sdk/core/unregister_triggers.h"

#include <algorithm>
#include <utility>

#include "platform/scene/scene_manager.h"

namespace SDK::Core {

// After OnDestroy has released the list this finds it empty, so no action runs twice. UnRegister
// is not virtual and mUnRegisters still exists here, so the call works although the derived part
// is already gone.
UnRegisterTrigger::~UnRegisterTrigger() {
    UnRegister();
}

CustomUnRegister UnRegisterTrigger::AddUnRegister(const CustomUnRegister& unRegister) {
    if (std::find(mUnRegisters.begin(), mUnRegisters.end(), unRegister) == mUnRegisters.end()) {
        mUnRegisters.push_back(unRegister);
    }
    return unRegister;
}

void UnRegisterTrigger::RemoveUnRegister(const CustomUnRegister& unRegister) {
    std::erase(mUnRegisters, unRegister);
}

void UnRegisterTrigger::UnRegister() {
    // Swapped out before any action runs, since an action that adds or removes a handle would
    // otherwise change the vector under the loop. A RemoveUnRegister made by an action therefore
    // no longer stops a handle of this round.
    auto handles = std::exchange(mUnRegisters, {});
    for (CustomUnRegister& handle : handles) handle.UnRegister();
}

engine::Ref<UnRegisterCurrentSceneUnloadedTrigger> UnRegisterCurrentSceneUnloadedTrigger::mDefault;

UnRegisterCurrentSceneUnloadedTrigger& UnRegisterCurrentSceneUnloadedTrigger::Get() {
    if (!mDefault) {
        auto& holder = engine::GameObject::Create("UnRegisterCurrentSceneUnloadedTrigger");
        mDefault = holder.AddComponent<UnRegisterCurrentSceneUnloadedTrigger>();
    }
    return *mDefault;
}

void UnRegisterCurrentSceneUnloadedTrigger::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    // The SceneInfo is ignored: the unload of any scene releases every handle held here, even one
    // registered from a scene that stays loaded.
    sceneUnloaded_ = engine::SceneManager::sceneUnloaded().Add(
        engine::Ref(this), [this](const engine::SceneInfo&) { UnRegister(); });
}

void UnRegisterCurrentSceneUnloadedTrigger::OnDestroy() {
    engine::SceneManager::sceneUnloaded().Remove(sceneUnloaded_);
    UnRegister();
}

CustomUnRegister UnRegisterExtension::UnRegisterWhenCurrentSceneUnloaded(const CustomUnRegister& unRegister) {
    return UnRegisterCurrentSceneUnloadedTrigger::Get().AddUnRegister(unRegister);
}

CustomUnRegister UnRegisterExtension::UnRegisterWhenObjectDestroyed(const CustomUnRegister& unRegister,
                                                                    engine::GameObject& sceneObject) {
    return GetOrAddComponent<UnRegisterOnDestroyTrigger>(sceneObject).AddUnRegister(unRegister);
}

CustomUnRegister UnRegisterExtension::UnRegisterWhenObjectDestroyed(const CustomUnRegister& unRegister,
                                                                    engine::Component& component) {
    return UnRegisterWhenObjectDestroyed(unRegister, component.gameObject());
}

CustomUnRegister UnRegisterExtension::UnRegisterWhenDisabled(const CustomUnRegister& unRegister,
                                                             engine::GameObject& sceneObject) {
    return GetOrAddComponent<UnRegisterOnDisableTrigger>(sceneObject).AddUnRegister(unRegister);
}

CustomUnRegister UnRegisterExtension::UnRegisterWhenDisabled(const CustomUnRegister& unRegister,
                                                             engine::Component& component) {
    return UnRegisterWhenDisabled(unRegister, component.gameObject());
}

}  // namespace SDK::Core
