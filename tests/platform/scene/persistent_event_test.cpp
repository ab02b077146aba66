// PersistentEvent: persistent calls before runtime listeners, RemoveAllListeners keeping the
// persistent ones, failures logged with the target while the rest still run, binding by name
// refusing what does not exist, and copies taking the persistent calls onto the copied objects.
#include <gtest/gtest.h>

#include "platform/scene/persistent_event.h"
#include "tests/platform/scene/test_components.h"
#include "tests/support/engine_harness.h"

namespace scene_test {
namespace {

using engine::GameObject;
using engine::PersistentCall;

// Root holds Button and Target side by side, so log messages can be checked for full paths such as
// Root/Target. Target carries the Recorder that the bound calls reach.
class PersistentEventTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The journal is one static list shared by the tests, so entries from an earlier test are
        // dropped first.
        Journal().clear();
        GameObject& root = GameObject::Create("Root");
        button = &GameObject::Create("Button");
        button->transform().SetParent(&root.transform());
        target = &GameObject::Create("Target");
        target->transform().SetParent(&root.transform());
        target->AddComponent<Recorder>();
        // Adding the Recorder can write its own Awake and OnEnable notes. Clearing again lets a
        // test compare the whole journal with just what its event caused.
        Journal().clear();
    }

    testing_support::EngineHarness harness;
    GameObject* button = nullptr;
    GameObject* target = nullptr;
};

// Calls and listeners are added alternately, so the expected order shows that the kind of call
// decides first and the order of adding only within a kind.
TEST_F(PersistentEventTest, PersistentCallsRunFirstThenRuntimeListenersInOrder) {
    engine::PersistentEvent<> event;
    event.AddListener([] { Journal().push_back("runtime 1"); });
    event.AddPersistentCall(PersistentCall::Bind(*target, "Recorder", "Take", 1));
    event.AddListener([] { Journal().push_back("runtime 2"); });
    event.AddPersistentCall(PersistentCall::Bind(*target, "Recorder", "Poke"));
    event.Invoke();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Target Take 1", "Target Poke", "runtime 1", "runtime 2"}));
}

// The first Invoke gives Take 3 and "second", because "first" was removed by its id. The next
// gives Take 3 alone, since RemoveAllListeners leaves the persistent call and its count of 1.
TEST_F(PersistentEventTest, RemovingListenersLeavesThePersistentCalls) {
    engine::PersistentEvent<> event;
    event.AddPersistentCall(PersistentCall::Bind(*target, "Recorder", "Take", 3));
    const engine::ListenerId first = event.AddListener([] { Journal().push_back("first"); });
    event.AddListener([] { Journal().push_back("second"); });
    event.RemoveListener(first);
    event.Invoke();
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Target Take 3", "second", "Target Take 3"}));
    EXPECT_EQ(event.GetPersistentEventCount(), 1u);
}

// Both kinds of failure stand ahead of a call that must still run: Fail throws before Take 2, and
// the throwing listener comes before "after".
TEST_F(PersistentEventTest, AFailingCallIsLoggedWithItsTargetAndTheOthersRun) {
    const Clickable& clickable = button->AddComponent<Clickable>();
    engine::PersistentEvent<> event;
    // A listener is a bare function with no target to name, so its failure is logged under the
    // event's owner, here Root/Button (Clickable).
    event.SetOwner(clickable);
    event.AddPersistentCall(PersistentCall::Bind(*target, "Recorder", "Fail"));
    event.AddPersistentCall(PersistentCall::Bind(*target, "Recorder", "Take", 2));
    event.AddListener([] { throw std::runtime_error("listener failed"); });
    event.AddListener([] { Journal().push_back("after"); });
    event.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Target Take 2", "after"}));
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Exception, "Root/Target (Recorder)"));
    EXPECT_TRUE(harness.log().Contains("bound call failed"));
    EXPECT_TRUE(harness.log().Contains("Root/Button (Clickable) listener"));
    EXPECT_TRUE(harness.log().Contains("listener failed"));
}

TEST_F(PersistentEventTest, ADestroyedTargetIsLoggedNotCalled) {
    GameObject& other = GameObject::Create("Other");
    other.AddComponent<Recorder>();
    engine::PersistentEvent<> event;
    event.AddPersistentCall(PersistentCall::Bind(*target, "Recorder", "Poke"));
    event.AddPersistentCall(PersistentCall::Bind(other, "Recorder", "Poke"));
    // The target dies after the binding was made. The log must still name it as Root/Target
    // (Recorder), although the object can no longer be asked for its path.
    engine::Object::DestroyImmediate(*target);
    // Destroying the target makes its Recorder note OnDisable and OnDestroy, which are not part of
    // what Invoke does.
    Journal().clear();
    event.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Other Poke"}));
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Exception, "Root/Target (Recorder)"));
}

// Binding checks the type name, the method name, the presence of the component and the kind of
// argument, and throws a SceneError at once instead of leaving the failure to Invoke. Probe is a
// registered type, so its case fails because Target has no such component.
TEST_F(PersistentEventTest, BindingRefusesWhatDoesNotExist) {
    struct Case {
        const char* type;
        const char* method;
        engine::MethodArgument argument;
        const char* error;
    };
    const Case cases[] = {
        {"Nope", "Take", {}, "unknown component type 'Nope'"},
        {"Recorder", "Nope", {}, "unknown method 'Nope' of Recorder"},
        {"Probe", "Take", {}, "no Probe on 'Root/Target'"},
        {"Recorder", "Take", std::string("three"), "takes an int, not a string"},
        {"Recorder", "Poke", 1, "takes no argument, not an int"},
    };
    for (const Case& c : cases) {
        try {
            PersistentCall::Bind(*target, c.type, c.method, c.argument);
            ADD_FAILURE() << c.type << "." << c.method << " bound";
        } catch (const engine::SceneError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

// The call is bound to the object that also holds the event, so copying the object must move the
// binding from Pad's Recorder to the copy's.
TEST_F(PersistentEventTest, ACopyCallsItsOwnCopyOfTheTargetAndNotTheRuntimeListeners) {
    GameObject& original = GameObject::Create("Pad");
    original.AddComponent<Recorder>();
    Clickable& clickable = original.AddComponent<Clickable>();
    clickable.onClick.AddPersistentCall(PersistentCall::Bind(original, "Recorder", "Take", 5));
    clickable.onClick.AddListener([] { Journal().push_back("runtime"); });

    Clickable& copy = engine::Object::Instantiate(clickable);
    // The new name makes the journal tell the two apart: a call still bound to the original would
    // read "Pad Take 5".
    copy.gameObject().SetName("Copy");
    Journal().clear();
    copy.Press();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Copy Take 5"}));
    EXPECT_EQ(copy.onClick.listenerCount(), 0u);
}

}  // namespace
}  // namespace scene_test
