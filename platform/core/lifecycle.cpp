/*
 * Carries objects and components through waking, enabling, disabling, moving between owners and
 * destruction. Each component's sent_ flags record which callbacks it has had, so repeated or
 * nested requests do not send one twice. Whole-tree operations first collect handles and set
 * flags, then run callbacks, because a callback may add, deactivate or destroy what is being
 * walked. Destroy requests wait in one shared list until RunDueDestroys passes them to DestroyNow,
 * which deactivates, sends OnDestroy and only then frees memory. Wake must come before GoLive, and
 * an object must have an owner before it is activated.
 */
#include "platform/core/lifecycle.h"

#include <algorithm>

#include "platform/core/callback_guard.h"
#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/core/script_lists.h"
#include "platform/core/time.h"
#include "platform/core/type_name.h"

namespace engine::detail {
namespace {

// The target is held by Ref, so something destroyed before its time simply resolves to null when
// the entry comes due.
struct ScheduledDestroy {
    Ref<Object> target;
    double due;
};

std::vector<ScheduledDestroy>& Scheduled() {
    static std::vector<ScheduledDestroy> scheduled;
    return scheduled;
}

// Pre-order list of the objects under `root` whose activation follows root's: the subtree without
// the branches that stay inactive (activeSelf false) or, for deactivation, that already are.
std::vector<Ref<GameObject>> ActivationOrder(GameObject& root, bool activating) {
    std::vector<Ref<GameObject>> order;
    ForEachInHierarchy(root, [&](GameObject& object) {
        // If root has children A (activeSelf false) and B, activating root lists root and B; A and
        // everything below it are left out.
        if (activating ? !object.activeSelf() : !object.activeInHierarchy()) return false;
        // Handles and not raw pointers, since callbacks run later may destroy objects further down
        // the list.
        order.emplace_back(object);
        return true;
    });
    return order;
}

// Needs the tree still alive, because names and dynamic types are read from the objects
// themselves.
void ReleaseHandles(GameObject& root) {
    ForEachInHierarchy(root, [](GameObject& object) {
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            const Component& component = object.GetComponentAt(i);
            ObjectTable::Unregister(component.objectId(), object.name(), TypeName(typeid(component)));
        }
        ObjectTable::Unregister(object.objectId(), object.name(), TypeName<GameObject>());
        return true;
    });
}

}  // namespace

// Activation

void Lifecycle::Wake(Component& component) {
    // The flag is set before the call, so an Awake that leads back here is not sent again, and one
    // that throws is not retried. The enabled flag is not consulted: a disabled component still
    // gets Awake.
    if (component.sent_->awake) return;
    component.sent_->awake = true;
    InvokeGuarded(component, [&] { component.Awake(); });
}

void Lifecycle::GoLive(Component& component) {
    if (component.sent_->live || !component.enabledFlag_ || component.sent_->destroying ||
        !component.gameObject_->activeInHierarchy_) {
        return;
    }
    component.sent_->live = true;
    InvokeGuarded(component, [&] { component.OnEnable(); });
    // Live is tested again because OnEnable may have disabled the component or its object; such a
    // script must not enter the per-frame lists.
    if (component.isScript_ && component.sent_->live)
        ScriptLists::BecameLive(static_cast<MonoBehaviour&>(component));
}

void Lifecycle::GoUnlive(Component& component) {
    if (!component.sent_->live) return;
    component.sent_->live = false;
    // Leaves the lists before OnDisable, the reverse of GoLive, so the script is already out of
    // them when its callback runs.
    if (component.isScript_) ScriptLists::BecameUnlive(static_cast<MonoBehaviour&>(component));
    InvokeGuarded(component, [&] { component.OnDisable(); });
}

void Lifecycle::SetActive(GameObject& object, bool value) {
    if (object.activeSelf_ == value) return;
    object.activeSelf_ = value;
    const Transform* parent = object.transform_->hierarchy_->parent;
    // Under an inactive parent only activeSelf_ changes. Activating the parent later picks the
    // object up, since ActivationOrder goes by that flag.
    if (parent != nullptr && !parent->gameObject_->activeInHierarchy_) return;
    if (value) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void Lifecycle::SetEnabled(Component& component, bool value) {
    if (component.enabledFlag_ == value) return;
    component.enabledFlag_ = value;
    // On an inactive object the flag is merely stored; GoLive reads it once the object is
    // activated.
    if (!component.gameObject_->activeInHierarchy_) return;
    if (value) {
        GoLive(component);
    } else {
        GoUnlive(component);
    }
}

// On an inactive object nothing is sent now; Activate reaches the component later through
// components_.
void Lifecycle::ComponentAdded(Component& component) {
    if (!component.gameObject_->activeInHierarchy_) return;
    Wake(component);
    GoLive(component);
}

void Lifecycle::Activate(GameObject& root) {
    Activate(std::vector<GameObject*>{&root});
}

void Lifecycle::Activate(const std::vector<GameObject*>& roots) {
    std::vector<Ref<GameObject>> order;
    for (GameObject* root : roots) {
        const auto subtree = ActivationOrder(*root, true);
        order.insert(order.end(), subtree.begin(), subtree.end());
    }
    // All flags go up before the first callback, so an Awake already sees its children, and the
    // trees of the other roots in the list, as active.
    for (const auto& object : order) object->activeInHierarchy_ = true;
    for (const auto& handle : order) {
        GameObject* object = handle.get();
        // The size is read anew each round because callbacks can add components. One added to an
        // active object has had its callbacks from ComponentAdded, and the flags make this second
        // visit harmless.
        for (std::size_t i = 0; object != nullptr && i < object->components_.size(); ++i) {
            if (!object->activeInHierarchy_) break;
            Component& component = *object->components_[i];
            Wake(component);
            GoLive(component);
            // Looks the object up again, as the callbacks may have destroyed it; null ends the
            // loop.
            object = handle.get();
        }
    }
}

void Lifecycle::Deactivate(GameObject& root) {
    const auto order = ActivationOrder(root, false);
    for (const auto& object : order) object->activeInHierarchy_ = false;
    for (const auto& handle : order) {
        GameObject* object = handle.get();
        for (std::size_t i = 0; object != nullptr && i < object->components_.size(); ++i) {
            GoUnlive(*object->components_[i]);
            object = handle.get();
        }
        // A separate pass after every OnDisable of the object, so routines started in those
        // callbacks stop too. It covers disabled scripts as well, for which GoUnlive did nothing.
        for (std::size_t i = 0; object != nullptr && i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            if (component.isScript_) RoutineScheduler::StopAll(static_cast<MonoBehaviour&>(component));
        }
    }
}

// Ownership

std::vector<std::unique_ptr<GameObject>>& Lifecycle::Siblings(const GameObject& object) {
    // The owning list is the parent's children or, for a root, the scene's roots, so a root must
    // have its scene set.
    Transform* parent = object.transform_->hierarchy_->parent;
    return parent != nullptr ? parent->hierarchy_->children : object.scene_->roots_;
}

std::unique_ptr<GameObject> Lifecycle::Detach(GameObject& object) {
    auto& siblings = Siblings(object);
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
    // Expects the object to be in its owning list, as the two attach functions leave it. The
    // parent link is cleared last because Siblings needs it to choose the list. The scene pointer
    // is left as it was until the next attach.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    object.transform_->hierarchy_->parent = nullptr;
    return owned;
}

void Lifecycle::AttachToScene(std::unique_ptr<GameObject> object, Scene& scene) {
    GameObject& attached = *object;
    scene.roots_.push_back(std::move(object));
    SetSceneOfSubtree(attached, scene);
}

void Lifecycle::AttachToParent(std::unique_ptr<GameObject> object, Transform& parent) {
    GameObject& attached = *object;
    attached.transform_->hierarchy_->parent = &parent;
    parent.hierarchy_->children.push_back(std::move(object));
    SetSceneOfSubtree(attached, *parent.gameObject_->scene_);
}

// Inactive objects are included, so that a whole subtree agrees on its scene.
void Lifecycle::SetSceneOfSubtree(GameObject& root, Scene& scene) {
    ForEachInHierarchy(root, [&](GameObject& object) {
        object.scene_ = &scene;
        return true;
    });
}

void Lifecycle::MakePersistent(Object& target) {
    auto* object = dynamic_cast<GameObject*>(&target);
    // A component stands for its game object; a target that is neither is ignored without a
    // message.
    if (auto* component = dynamic_cast<Component*>(&target)) object = &component->gameObject();
    if (object == nullptr) return;
    if (object->transform_->hierarchy_->parent != nullptr) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Scene& persistent = SceneRegistry::PersistentScene();
    // An object already there is left alone and keeps its place among the roots. The move sends no
    // callbacks and changes no active flag.
    if (object->scene_ != &persistent) AttachToScene(Detach(*object), persistent);
}

// Destruction

void Lifecycle::ScheduleDestroy(Object& target, float delay) {
    if (dynamic_cast<Transform*>(&target) != nullptr) {
        Debug::LogError("Destroying the transform component is not allowed ('" + target.name() +
                        "'); destroy the game object instead.");
        return;
    }
    if (dynamic_cast<GameObject*>(&target) == nullptr && dynamic_cast<Component*>(&target) == nullptr) {
        Debug::LogError("Destroy: '" + target.name() + "' is not a game object or component");
        return;
    }
    // At time 10 a delay of 2.5 gives 12.5. A delay of 0 is due at the current time, which
    // RunDueDestroys accepts.
    Scheduled().push_back({Ref<Object>(target), static_cast<double>(Time::time()) + delay});
}

void Lifecycle::DestroyNow(Object& target) {
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        DestroyObjects({object});
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        DestroyComponentNow(*component);
    } else {
        Debug::LogError("DestroyImmediate: '" + target.name() + "' is not a game object or component");
    }
}

void Lifecycle::DestroyObjects(const std::vector<GameObject*>& roots) {
    std::vector<Ref<GameObject>> tops;
    std::vector<Ref<GameObject>> all;
    for (GameObject* root : roots) {
        // Marking everything first turns nested destroy requests from callbacks into no-ops. It
        // also drops repeats: for a list of A followed by A's child, only A becomes a top.
        if (root->destroying_) continue;
        tops.emplace_back(*root);
        ForEachInHierarchy(*root, [&](GameObject& object) {
            object.destroying_ = true;
            all.emplace_back(object);
            return true;
        });
    }
    for (const auto& top : tops) {
        // Every OnDisable is sent before the first OnDestroy, and tops that are already inactive
        // need none.
        if (top && top->activeInHierarchy_) Deactivate(*top);
    }
    for (const auto& handle : all) {
        GameObject* object = handle.get();
        for (std::size_t i = 0; object != nullptr && i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            // Skips a component whose own destruction has begun, and one listed twice because a
            // child came before its ancestor in roots.
            if (component.sent_->destroying) continue;
            component.sent_->destroying = true;
            if (component.isScript_) RoutineScheduler::StopAll(static_cast<MonoBehaviour&>(component));
            // A component that was never woken gets no OnDestroy.
            if (component.sent_->awake) InvokeGuarded(component, [&] { component.OnDestroy(); });
            object = handle.get();
        }
    }
    for (const auto& top : tops) {
        GameObject* object = top.get();
        if (object == nullptr) continue;
        // The subtree is freed at the end of each round, after its ids are unregistered.
        auto owned = Detach(*object);
        ReleaseHandles(*owned);
    }
}

void Lifecycle::DestroyComponentNow(Component& component) {
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Debug::LogError("Destroying the transform component is not allowed ('" + component.name() +
                        "'); destroy the game object instead.");
        return;
    }
    // A component of an object being destroyed goes with its object.
    if (component.sent_->destroying || component.gameObject_->destroying_) return;
    // Set before OnDisable, since GoLive refuses a component marked this way and the callback
    // therefore cannot bring it back to life.
    component.sent_->destroying = true;
    GoUnlive(component);
    if (component.isScript_) RoutineScheduler::StopAll(static_cast<MonoBehaviour&>(component));
    const Ref<Component> handle(component);
    if (component.sent_->awake) InvokeGuarded(component, [&] { component.OnDestroy(); });
    // OnDestroy may have destroyed the owning object and this component with it, so nothing of the
    // component may be touched if the handle is empty.
    if (!handle) return;
    GameObject& object = *component.gameObject_;
    auto& components = object.components_;
    const auto it = std::find_if(components.begin(), components.end(),
                                 [&](const auto& c) { return c.get() == &component; });
    ObjectTable::Unregister(component.objectId(), object.name(), TypeName(typeid(component)));
    // Moved out before the erase, so the destructor runs at the end of the function, when
    // components_ no longer has a slot for it.
    const std::unique_ptr<Component> removed = std::move(*it);
    components.erase(it);
}

void Lifecycle::RunDueDestroys() {
    auto& scheduled = Scheduled();
    const double now = Time::time();
    for (;;) {
        // Due entries are taken out before any callback runs, because a callback may schedule more
        // and so change the shared list. With now = 12, entries due at 11.5 and 12 are taken and
        // one at 12.1 stays.
        std::vector<Ref<Object>> due;
        std::erase_if(scheduled, [&](const ScheduledDestroy& entry) {
            if (entry.due > now) return false;
            due.push_back(entry.target);
            return true;
        });
        // Passes repeat until one finds nothing due, so a zero-delay Destroy called from OnDestroy
        // is carried out in the same call.
        if (due.empty()) return;
        for (const auto& target : due) {
            // A target scheduled twice, or freed along with its parent, is null by now and is
            // skipped.
            if (Object* object = target.get()) DestroyNow(*object);
        }
    }
}

// Drops the requests only: the targets stay alive and get no callbacks.
void Lifecycle::ClearScheduledDestroys() {
    Scheduled().clear();
}

}  // namespace engine::detail
