// CallbackList with listeners bound to their owners: a gone owner's listener is skipped and
// dropped while the rest keep working, and removal by an equal delegate takes the last equal one.
#include "platform/scene/callback_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/mono_behaviour.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::GameObject;
using engine::Ref;

// One list shared by the fixture, the Hearers and the free lambdas. It is a function-local static,
// so it outlives each test and SetUp has to empty it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class Hearer : public engine::MonoBehaviour {
  public:
    void Hear(int value) { Heard().push_back(name() + ".Hear " + std::to_string(value)); }
    void Other(int value) { Heard().push_back(name() + ".Other " + std::to_string(value)); }
};

class CallbackListTest : public ::testing::Test {
  protected:
    void SetUp() override { Heard().clear(); }

    // Calls the list with a handler that counts reported failures, so a test can tell a skipped
    // listener (count stays 0) from one that was run and failed.
    void Invoke(int value) {
        list.Invoke([this](const std::exception*) { ++failures; }, value);
    }

    // Declared first because members are built in order: the engine must be up before `a` and `b`
    // create their objects, and it is torn down after the list.
    testing_support::EngineHarness harness;
    Hearer& a = GameObject::Create("a").AddComponent<Hearer>();
    Hearer& b = GameObject::Create("b").AddComponent<Hearer>();
    engine::CallbackList<int> list;
    int failures = 0;
};

TEST_F(CallbackListTest, AListenerWhoseOwnerIsGoneIsSkippedAndDroppedWhileTheOthersRun) {
    list.Add(Ref(a), &Hearer::Hear);
    // The lambda reads `a` through the fixture, a reference that dangles once the object is
    // destroyed; only the owner given beside it keeps the list from running it.
    list.Add(Ref(a), [this](int value) { a.Other(value); });
    list.Add(Ref(b), &Hearer::Hear);
    list.Add([](int value) { Heard().push_back("free " + std::to_string(value)); });
    engine::Object::Destroy(a.gameObject());
    harness.RunFrames(1);

    Invoke(1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"b.Hear 1", "free 1"}));
    EXPECT_EQ(failures, 0);
    // Four were added and two belonged to `a`, which leaves 2; one more makes 3 below, not 5.
    EXPECT_EQ(list.size(), 2u);
    list.Add(Ref(b), &Hearer::Other);
    EXPECT_EQ(list.Snapshot().size(), 3u) << "the gone owner's listeners are dropped at the next Add";
}

TEST_F(CallbackListTest, RemovingADelegateRemovesTheLastEqualOneOnly) {
    using Listener = engine::CallbackList<int>::Listener;
    list.Add(Ref(a), &Hearer::Hear);
    list.Add(Ref(b), &Hearer::Hear);
    list.Add(Ref(a), &Hearer::Hear);
    list.Add(Ref(a), &Hearer::Other);

    // Equality needs both halves: `b` is listed only with Hear, and Other only with `a`.
    EXPECT_FALSE(list.Remove(Listener(Ref(b), &Hearer::Other))) << "another operation of a listed owner";
    EXPECT_FALSE(list.Remove(Listener(Ref(GameObject::Create("c").AddComponent<Hearer>()), &Hearer::Hear)))
        << "a listed operation of another owner";
    EXPECT_TRUE(list.Remove(Listener(Ref(a), &Hearer::Hear)));
    Invoke(1);
    // The third entry went, not the first: otherwise b.Hear would come before a.Hear.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"a.Hear 1", "b.Hear 1", "a.Other 1"}));

    EXPECT_TRUE(list.Remove(Listener(Ref(a), &Hearer::Hear)));
    EXPECT_FALSE(list.Remove(Listener(Ref(a), &Hearer::Hear)));
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(CallbackListTest, ALambdaAddedWithItsOwnerIsRemovedByItsIdOrByACopyOfItsDelegate) {
    const engine::ListenerId id = list.Add(Ref(a), [](int) { Heard().push_back("by id"); });
    // Kept in a variable because a lambda written out again would be a different type; only a copy
    // of this delegate can match the listed one.
    const engine::CallbackList<int>::Listener copy{Ref(a), [](int) { Heard().push_back("by copy"); }};
    list.Add(copy);
    list.Remove(id);
    EXPECT_TRUE(list.Remove(copy));
    Invoke(1);
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
