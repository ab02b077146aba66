/*
 * Checks that listener registrations are released when the thing they are tied to goes away: a
 * destroyed object, a disabled one or an unloaded scene. Registering a listener gives a
 * CustomUnRegister handle, and the UnRegisterExtension calls hand it to a trigger component, which
 * runs the handles it holds when its moment comes. Most tests use Counted handles, whose runs are
 * journalled in unregistered, so both the number and the order of releases can be compared. Others
 * use real BindableProperty and EasyEvent objects and check which listeners still hear a change.
 */
#include "sdk/core/unregister_triggers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/player.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/core/scene_registry.h"
#include "platform/core/time.h"
#include "platform/scene/scene_manager.h"
#include "sdk/core/bindable_property.h"
#include "sdk/core/easy_event.h"

namespace {

using namespace SDK::Core;
using engine::GameObject;

class UnRegisterTriggerTest : public ::testing::Test {
  protected:
    // A handle that counts how often its unregistration runs.
    CustomUnRegister Counted(const std::string& name) {
        // The name is copied into the lambda because the handle runs long after the argument is
        // gone. this stays valid because the player shuts down before the fixture's other members
        // are destroyed.
        return CustomUnRegister([this, name] { unregistered.push_back(name); });
    }

    std::vector<std::string> unregistered;
    engine::Player player_{{.runLoadTimeHooks = false}};  // last: it shuts down before the journal goes
};

// A component listening to bindable values and events; what it hears outlives it.
class Hud : public engine::MonoBehaviour {
  public:
    // Must be set before the first event arrives, as the handlers below write through it without a
    // check.
    std::vector<std::string>* heard = nullptr;
    // Scaled by ten and cut to an int to get short, exact text: a height of 0.1 is recorded as
    // "Hud height 1".
    void OnHeight(float height) { heard->push_back(name() + " height " + std::to_string(int(height * 10))); }
    void OnReward(int coins) { heard->push_back(name() + " reward " + std::to_string(coins)); }
};

TEST_F(UnRegisterTriggerTest, DestroyingTheObjectRemovesEachHeldListenerOnce) {
    GameObject& panel = GameObject::Create("Panel");
    UnRegisterExtension::UnRegisterWhenObjectDestroyed(Counted("a"), panel);
    const CustomUnRegister b = UnRegisterExtension::UnRegisterWhenObjectDestroyed(Counted("b"), panel);
    // The same handle is handed over twice, yet "b" must appear only once in the journal.
    UnRegisterExtension::UnRegisterWhenObjectDestroyed(b, panel);
    // Later calls reuse the trigger that the first one added, which is also what keeps "a" before
    // "b".
    EXPECT_EQ(panel.GetComponents<UnRegisterOnDestroyTrigger>().size(), 1u);

    engine::Object::Destroy(panel);
    EXPECT_TRUE(unregistered.empty());  // destruction waits for the end of the frame
    engine::FrameLoop::RunFrame();
    EXPECT_EQ(unregistered, (std::vector<std::string>{"a", "b"}));
}

TEST_F(UnRegisterTriggerTest, ListenerTiedToAComponentStopsHearingWhenItsObjectGoes) {
    BindableProperty<float> bannerHeight(0.0f);
    GameObject& fitter = GameObject::Create("SafeArea");
    auto heard = std::make_shared<std::vector<float>>();
    // RegisterWithInitValue calls the listener at once, which accounts for the 0.0 in the result.
    // The list is held by shared_ptr so the listener has its own share in it. Passing the
    // transform shows that a component will do in place of its object.
    UnRegisterExtension::UnRegisterWhenObjectDestroyed(
        bannerHeight.RegisterWithInitValue([heard](float h) { heard->push_back(h); }), fitter.transform());
    bannerHeight.Value(0.1f);
    engine::Object::DestroyImmediate(fitter);
    bannerHeight.Value(0.2f);
    EXPECT_EQ(*heard, (std::vector<float>{0.0f, 0.1f}));
}

TEST_F(UnRegisterTriggerTest, ListenersRegisteredWithTheirOwnerFallSilentOnceTheOwnerIsGone) {
    BindableProperty<float> bannerHeight(0.0f);
    IReadonlyBindableProperty<float>& view = bannerHeight;
    EasyEvent<int> rewarded;
    std::vector<std::string> heard;
    Hud& hud = GameObject::Create("Hud").AddComponent<Hud>();
    // Taken while the component is alive, so that a reference to a gone owner is at hand for the
    // last check.
    const engine::Ref<Hud> owner(hud);
    hud.heard = &heard;
    view.RegisterWithInitValue(engine::Ref(hud), &Hud::OnHeight);
    // The lambda holds a bare reference to hud, so it depends on never being called after its
    // owner is gone. Register makes no first call, which is why "Hud reward 0" shows up only after
    // the value changes to 0.1.
    bannerHeight.Register(engine::Ref(hud), [&hud](float) { hud.OnReward(0); });
    rewarded.Register(engine::Ref(hud), &Hud::OnReward);
    bannerHeight.Value(0.1f);
    rewarded.Trigger(5);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"Hud height 0", "Hud height 1", "Hud reward 0", "Hud reward 5"}));

    engine::Object::Destroy(hud.gameObject());
    engine::FrameLoop::RunFrame();
    bannerHeight.Value(0.2f);
    rewarded.Trigger(6);
    EXPECT_EQ(heard.size(), 4u);
    // A gone owner gives back a handle equal to an empty one, and the usual first call with the
    // current value is left out.
    EXPECT_TRUE(view.RegisterWithInitValue(owner, &Hud::OnHeight) == CustomUnRegister());
    EXPECT_EQ(heard.size(), 4u) << "nothing is called or registered for a gone owner";
}

TEST_F(UnRegisterTriggerTest, UnRegisterTakesAnEqualDelegateAndRemovesTheLastEqualRegistration) {
    std::vector<std::string> heard;
    Hud& a = GameObject::Create("a").AddComponent<Hud>();
    Hud& b = GameObject::Create("b").AddComponent<Hud>();
    a.heard = b.heard = &heard;
    EasyEvent<int> rewarded;
    CustomUnRegister first = rewarded.Register(engine::Ref(a), &Hud::OnReward);
    rewarded.Register(engine::Ref(b), &Hud::OnReward);
    rewarded.Register(engine::Ref(a), &Hud::OnReward);
    // Same owner but a different function, so it equals no registration and removes nothing.
    rewarded.UnRegister(EasyEvent<int>::Listener(engine::Ref(b), [](int) {}));
    // The registrations are a, b, a. Taking out the last equal one leaves a, b, while taking out
    // the first would leave b, a, so the order heard next tells them apart.
    rewarded.UnRegister(EasyEvent<int>::Listener(engine::Ref(a), &Hud::OnReward));
    rewarded.Trigger(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a reward 1", "b reward 1"}));

    BindableProperty<int> coins(0);
    coins.Register(engine::Ref(a), &Hud::OnReward);
    coins.UnRegister(IReadonlyBindableProperty<int>::Listener(engine::Ref(a), &Hud::OnReward));
    coins.Value(2);
    // The handle from the first registration still works after the removal by equality, and leaves
    // only b to hear the 3.
    first.UnRegister();
    rewarded.Trigger(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a reward 1", "b reward 1", "b reward 3"}));
}

TEST_F(UnRegisterTriggerTest, ObjectThatNeverBecameActiveStillReleasesOnDestroy) {
    GameObject& parent = GameObject::Create("Hidden");
    // Made inactive before the trigger is added, so the trigger component is never active at any
    // point. Release on destruction must not depend on that.
    parent.SetActive(false);
    UnRegisterExtension::UnRegisterWhenObjectDestroyed(Counted("a"), parent);
    engine::Object::DestroyImmediate(parent);
    EXPECT_EQ(unregistered, std::vector<std::string>{"a"});
}

TEST_F(UnRegisterTriggerTest, SceneTeardownReleasesTheHandles) {
    GameObject& panel = GameObject::Create("Panel");
    UnRegisterExtension::UnRegisterWhenObjectDestroyed(Counted("a"), panel);
    // A reset tears the scene down without any explicit Destroy call, and the handle must still
    // run.
    engine::Engine::Reset(std::make_shared<engine::VirtualClock>());
    EXPECT_EQ(unregistered, std::vector<std::string>{"a"});
}

TEST_F(UnRegisterTriggerTest, DisablingFiresEachTimeForTheHandlesHeldThen) {
    GameObject& button = GameObject::Create("Button");
    UnRegisterExtension::UnRegisterWhenDisabled(Counted("a"), button);
    button.SetActive(false);
    EXPECT_EQ(unregistered, std::vector<std::string>{"a"});

    button.SetActive(true);
    // Added once the button is active again. Neither enabling nor adding may fire the trigger, so
    // the count stays at 1.
    UnRegisterExtension::UnRegisterWhenDisabled(Counted("b"), button.transform());
    EXPECT_EQ(unregistered.size(), 1u);
    auto trigger = button.GetComponent<UnRegisterOnDisableTrigger>();
    ASSERT_TRUE(trigger);
    // Disabling only the component fires it too, just as deactivating the whole object does. "a"
    // isn't repeated, because handles are let go once they have run.
    trigger->SetEnabled(false);
    EXPECT_EQ(unregistered, (std::vector<std::string>{"a", "b"}));
}

TEST_F(UnRegisterTriggerTest, RemovedHandleIsNotReleasedByTheTrigger) {
    GameObject& panel = GameObject::Create("Panel");
    const CustomUnRegister a = UnRegisterExtension::UnRegisterWhenObjectDestroyed(Counted("a"), panel);
    UnRegisterExtension::UnRegisterWhenObjectDestroyed(Counted("b"), panel);
    // Takes the handle away from the trigger without running it, so "a" never reaches the journal.
    panel.GetComponent<UnRegisterOnDestroyTrigger>()->RemoveUnRegister(a);
    engine::Object::DestroyImmediate(panel);
    EXPECT_EQ(unregistered, std::vector<std::string>{"b"});
}

TEST_F(UnRegisterTriggerTest, HandleAddedWhileTheTriggerFiresWaitsForTheNextTime) {
    GameObject& button = GameObject::Create("Button");
    auto& trigger = UnRegisterExtension::GetOrAddComponent<UnRegisterOnDisableTrigger>(button);
    // This handle adds another to the trigger that is running it. The new one must neither disturb
    // the pass in progress nor be run or lost in it: "late" has to wait for the second disable.
    trigger.AddUnRegister(CustomUnRegister([&] {
        unregistered.push_back("a");
        trigger.AddUnRegister(Counted("late"));
    }));
    button.SetActive(false);
    EXPECT_EQ(unregistered, std::vector<std::string>{"a"});
    button.SetActive(true);
    button.SetActive(false);
    EXPECT_EQ(unregistered, (std::vector<std::string>{"a", "late"}));
}

TEST_F(UnRegisterTriggerTest, CopiedObjectStartsWithoutTheOriginalsHandles) {
    GameObject& original = GameObject::Create("Panel");
    UnRegisterExtension::UnRegisterWhenObjectDestroyed(Counted("a"), original);
    // Were the handles copied along with the component, destroying the copy would cut off
    // listeners that belong to the original, which is still alive.
    GameObject& copy = engine::Object::Instantiate(original);
    engine::Object::DestroyImmediate(copy);
    EXPECT_TRUE(unregistered.empty());
    engine::Object::DestroyImmediate(original);
    EXPECT_EQ(unregistered, std::vector<std::string>{"a"});
}

TEST_F(UnRegisterTriggerTest, EverySceneUnloadReleasesTheHandlesHeldThen) {
    const std::string scene = std::string(BUSGAME_FIXTURE_DIR) + "/sdk/plain_scene.json";
    engine::SceneManager::LoadSceneFile(scene);
    UnRegisterExtension::UnRegisterWhenCurrentSceneUnloaded(Counted("a"));
    // The trigger lives in the persistent scene, so it outlasts the scene whose unloading it waits
    // for.
    auto& trigger = UnRegisterCurrentSceneUnloadedTrigger::Get();
    EXPECT_EQ(trigger.name(), "UnRegisterCurrentSceneUnloadedTrigger");
    EXPECT_EQ(&trigger.gameObject().scene(), &engine::SceneRegistry::PersistentScene());

    // Loading a scene unloads the current one, even when it is the same file again, and that
    // unloading releases "a".
    engine::SceneManager::LoadSceneFile(scene);
    EXPECT_EQ(unregistered, std::vector<std::string>{"a"});

    UnRegisterExtension::UnRegisterWhenCurrentSceneUnloaded(Counted("b"));
    // One trigger serves every scene in turn. It drops handles after running them, so the next
    // load adds only "b" to the journal.
    EXPECT_EQ(&UnRegisterCurrentSceneUnloadedTrigger::Get(), &trigger);
    engine::SceneManager::LoadSceneFile(scene);
    EXPECT_EQ(unregistered, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
