// The event bus: listeners in the order added, removal of the last equal one, the list as it stood
// when a raise began, a throwing listener ending the raise for its caller, silence once a
// listener's owner is gone, and a fresh table for every boot.
#include "game/event_bus.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "tests/support/engine_harness.h"

namespace game_test {
namespace {

using game::EventBus;
using game::GameEventId;

// The list is shared by the listeners and outlives a test, so it has to be cleared before a raise
// whose names are compared.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Each operation first records its object's name and then does its special work, so a listener
// that throws or changes the list still shows up as called.
class Listener final : public engine::MonoBehaviour {
  public:
    void Hear() { Heard().push_back(gameObject().name()); }
    // Removes itself while the raise that called it is still running, which would disturb a bus
    // that walked its live list.
    void HearOnce() {
        Hear();
        EventBus::RemoveListener(GameEventId::TIME_WARING, engine::Ref(this), &Listener::HearOnce);
    }
    // Adds one more entry on every call without checking for an earlier one, so two raises leave
    // `other` in the list twice.
    void AddOther() {
        Hear();
        EventBus::AddListener(GameEventId::TIME_WARING, engine::Ref(other), &Listener::Hear);
    }
    void Throw() {
        Hear();
        throw std::runtime_error("listener failed");
    }
    // Must be set before AddOther is registered and raised; the test keeps the object alive.
    Listener* other = nullptr;
};

class EventBusTest : public ::testing::Test {
  protected:
    EventBusTest() { Heard().clear(); }

    static Listener& Make(const char* name) {
        return engine::GameObject::Create(name).AddComponent<Listener>();
    }
    // Returns a copy, so a later raise that clears the shared list does not alter a result already
    // taken.
    static std::vector<std::string> Raise(GameEventId id) {
        Heard().clear();
        EventBus::Raise(id);
        return Heard();
    }
    using Names = std::vector<std::string>;

    // Each test gets its own boot and with it an empty bus, so listeners left behind by one test
    // do not reach the next.
    testing_support::EngineHarness harness;
};

TEST_F(EventBusTest, RaisingOrRemovingWithoutListenersDoesNothing) {
    Listener& a = Make("a");
    EventBus::RemoveListener(GameEventId::AD_ADD_TIME, engine::Ref(&a), &Listener::Hear);
    EXPECT_EQ(Raise(GameEventId::AD_ADD_TIME), Names{});
    EXPECT_EQ(EventBus::ListenerCount(GameEventId::AD_ADD_TIME), 0u);
}

TEST_F(EventBusTest, CallsInAddOrderAndRemovesTheLastEqualListener) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    EventBus::AddListener(GameEventId::TIME_WARING, engine::Ref(&a), &Listener::Hear);
    EventBus::AddListener(GameEventId::TIME_WARING, engine::Ref(&b), &Listener::Hear);
    // `a` is added twice on purpose: duplicates are kept and called twice, and the later removal
    // has two equal entries to choose from.
    EventBus::AddListener(GameEventId::TIME_WARING, engine::Ref(&a), &Listener::Hear);
    EXPECT_EQ(Raise(GameEventId::TIME_WARING), (Names{"a", "b", "a"}));
    EXPECT_EQ(Raise(GameEventId::TIME_WARING_Cancel), Names{}) << "ids have their own lists";

    // Equal means the same operation on the same owner: another operation of `a` stays.
    EventBus::RemoveListener(GameEventId::TIME_WARING, engine::Ref(&a), &Listener::HearOnce);
    EXPECT_EQ(Raise(GameEventId::TIME_WARING), (Names{"a", "b", "a"}));
    // From a, b, a this must leave a, b. Removing the first equal entry instead would leave b, a,
    // so the order tells the two apart.
    EventBus::RemoveListener(GameEventId::TIME_WARING, engine::Ref(&a), &Listener::Hear);
    EXPECT_EQ(Raise(GameEventId::TIME_WARING), (Names{"a", "b"})) << "the last of the two went";
    EventBus::RemoveListener(GameEventId::TIME_WARING, engine::Ref(&a), &Listener::Hear);
    EventBus::RemoveListener(GameEventId::TIME_WARING, engine::Ref(&b), &Listener::Hear);
    EXPECT_EQ(Raise(GameEventId::TIME_WARING), Names{});
    EXPECT_EQ(EventBus::ListenerCount(GameEventId::TIME_WARING), 0u);
}

// In the first raise "once" leaves the list and "added" joins it. "adder" is still called, not
// skipped, and "added" has to wait. The second raise then runs over the changed list: "adder",
// "added".
TEST_F(EventBusTest, ARaiseCallsTheListAsItStoodWhenItBegan) {
    Listener& once = Make("once");
    Listener& adder = Make("adder");
    adder.other = &Make("added");
    EventBus::AddListener(GameEventId::TIME_WARING, engine::Ref(&once), &Listener::HearOnce);
    EventBus::AddListener(GameEventId::TIME_WARING, engine::Ref(&adder), &Listener::AddOther);
    EXPECT_EQ(Raise(GameEventId::TIME_WARING), (Names{"once", "adder"}));
    EXPECT_EQ(Raise(GameEventId::TIME_WARING), (Names{"adder", "added"}));
}

TEST_F(EventBusTest, AThrowingListenerEndsTheRaiseAndTheCallerGetsTheFailure) {
    Listener& before = Make("before");
    Listener& thrower = Make("thrower");
    Listener& after = Make("after");
    EventBus::AddListener(GameEventId::AD_ADD_TIME, engine::Ref(&before), &Listener::Hear);
    EventBus::AddListener(GameEventId::AD_ADD_TIME, engine::Ref(&thrower), &Listener::Throw);
    EventBus::AddListener(GameEventId::AD_ADD_TIME, engine::Ref(&after), &Listener::Hear);
    // The Raise helper is not used here because the exception would leave it before it returned
    // the names, so the list is cleared by hand and read after the throw.
    Heard().clear();
    EXPECT_THROW(EventBus::Raise(GameEventId::AD_ADD_TIME), std::runtime_error);
    // "after" is missing: the exception ends the walk at the listener that threw, and the ones
    // before it keep their effect.
    EXPECT_EQ(Heard(), (Names{"before", "thrower"}));
}

TEST_F(EventBusTest, AListenerWhoseOwnerIsGoneIsSilentAndItsEntryStays) {
    Listener& gone = Make("gone");
    Listener& stays = Make("stays");
    EventBus::AddListener(GameEventId::TIME_WARING, engine::Ref(&gone), &Listener::Hear);
    EventBus::AddListener(GameEventId::TIME_WARING, engine::Ref(&stays), &Listener::Hear);
    // After this line `gone` refers to a destroyed component and must not be used. Its bus entry
    // remains, so the count stays 2 while just one name is heard.
    engine::Object::DestroyImmediate(gone.gameObject());
    EXPECT_EQ(Raise(GameEventId::TIME_WARING), Names{"stays"});
    EXPECT_EQ(EventBus::ListenerCount(GameEventId::TIME_WARING), 2u);
}

// Written without the fixture because it needs two boots in a row: the inner block ends the first
// harness before the second one starts.
TEST(EventBus, TheTableLivesAcrossScenesAndIsFreshForEachBoot) {
    {
        testing_support::EngineHarness harness;
        Listener& kept = engine::GameObject::Create("kept").AddComponent<Listener>();
        // Without this the scene load would destroy the owner, and its silence could not be told
        // from a table that had been emptied.
        engine::Object::DontDestroyOnLoad(kept.gameObject());
        EventBus::AddListener(GameEventId::TIME_WARING, engine::Ref(&kept), &Listener::Hear);
        harness.LoadScene("Main");
        Heard().clear();
        EventBus::Raise(GameEventId::TIME_WARING);
        EXPECT_EQ(Heard(), std::vector<std::string>{"kept"});
    }
    testing_support::EngineHarness next;
    EXPECT_EQ(EventBus::ListenerCount(GameEventId::TIME_WARING), 0u);
}

}  // namespace
}  // namespace game_test
