#pragma once
// Tying handles to the engine: a trigger component holds handles and unregisters them all when it
// fires, then keeps taking new ones. UnRegisterOnDestroyTrigger fires when its object is destroyed
// (also by a scene unload); UnRegisterOnDisableTrigger each time its component or object is
// disabled; UnRegisterCurrentSceneUnloadedTrigger (one persistent object, made on first use) each
// time a scene is unloaded. Every trigger also fires when it is destroyed in any way, even on an
// object that never became active: a listener must not outlive the object it was tied to.
//
// UnRegisterExtension adds a handle to the right trigger (adding the component when missing) and
// returns the handle, so a registration reads as one line:
//     UnRegisterExtension::UnRegisterWhenObjectDestroyed(value.Register(listener), *this);
// A listener that only has to die with its component is simpler registered with the owner's handle,
// value.Register(Ref(this), &Hud::OnChanged) (easy_event.h): silent once the owner is gone, no
// trigger needed. The triggers serve handles tied to disabling, to scene unloads, or to an object
// other than the listener's owner.
//
// Main thread only.

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"
#include "platform/scene/callback_list.h"
#include "sdk/core/unregister.h"

namespace SDK::Core {

class UnRegisterTrigger : public engine::MonoBehaviour {
  public:
    ~UnRegisterTrigger() override;

    // Adds the handle unless it is already held (copies of one handle count once); returns it.
    CustomUnRegister AddUnRegister(const CustomUnRegister& unRegister);
    void RemoveUnRegister(const CustomUnRegister& unRegister);
    // Unregisters every held handle in the order added and forgets them. Handles added meanwhile
    // (by an unregistration) wait for the next time.
    void UnRegister();

  protected:
    UnRegisterTrigger() = default;
    // A copy (Instantiate) starts without handles: they belong to the original's listeners.
    UnRegisterTrigger(const UnRegisterTrigger& other) : MonoBehaviour(other) {}

  private:
    std::vector<CustomUnRegister> mUnRegisters;
};

class UnRegisterOnDestroyTrigger final : public UnRegisterTrigger {
  public:
    UnRegisterOnDestroyTrigger() = default;
    UnRegisterOnDestroyTrigger(const UnRegisterOnDestroyTrigger&) = default;

  protected:
    void OnDestroy() override { UnRegister(); }
};

class UnRegisterOnDisableTrigger final : public UnRegisterTrigger {
  public:
    UnRegisterOnDisableTrigger() = default;
    UnRegisterOnDisableTrigger(const UnRegisterOnDisableTrigger&) = default;

  protected:
    void OnDisable() override { UnRegister(); }
};

class UnRegisterCurrentSceneUnloadedTrigger final : public UnRegisterTrigger {
  public:
    // The one trigger, on a persistent object "UnRegisterCurrentSceneUnloadedTrigger" made when
    // there is none (at first use, and again after an engine reset destroyed it).
    static UnRegisterCurrentSceneUnloadedTrigger& Get();

    UnRegisterCurrentSceneUnloadedTrigger() = default;
    UnRegisterCurrentSceneUnloadedTrigger(const UnRegisterCurrentSceneUnloadedTrigger&) = delete;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static engine::Ref<UnRegisterCurrentSceneUnloadedTrigger> mDefault;
    engine::ListenerId sceneUnloaded_;
};

class UnRegisterExtension {
  public:
    static CustomUnRegister UnRegisterWhenObjectDestroyed(const CustomUnRegister& unRegister,
                                                          engine::GameObject& sceneObject);
    static CustomUnRegister UnRegisterWhenObjectDestroyed(const CustomUnRegister& unRegister,
                                                          engine::Component& component);
    static CustomUnRegister UnRegisterWhenDisabled(const CustomUnRegister& unRegister,
                                                   engine::GameObject& sceneObject);
    static CustomUnRegister UnRegisterWhenDisabled(const CustomUnRegister& unRegister,
                                                   engine::Component& component);
    static CustomUnRegister UnRegisterWhenCurrentSceneUnloaded(const CustomUnRegister& unRegister);

    template <class T>
    static T& GetOrAddComponent(engine::GameObject& gameObject) {
        if (engine::Ref<T> existing = gameObject.GetComponent<T>()) return *existing;
        return gameObject.AddComponent<T>();
    }
};

}  // namespace SDK::Core
