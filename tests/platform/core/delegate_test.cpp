// Delegates: a listener bound to its owner calls through while the owner lives and never after,
// and compares equal by owner and operation, which is what removal from a list goes by.
#include "platform/core/delegate.h"

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "tests/platform/core/core_fixture.h"

using namespace engine;

namespace {

// One list for the whole process, reachable from scripts and free lambdas alike without passing it
// in. It outlives each test, so SetUp has to empty it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Gives the delegates a plain, a const and a virtual member function of the same signature to
// bind. Each entry begins with the object's name, so the list shows which owner was called as well
// as which function.
class Listener : public MonoBehaviour {
  public:
    void OnScore(int points) { Heard().push_back(name() + ".OnScore " + std::to_string(points)); }
    void OnLevel(int level) { Heard().push_back(name() + ".OnLevel " + std::to_string(level)); }
    void Peek(int value) const { Heard().push_back(name() + ".Peek " + std::to_string(value)); }
    virtual void OnAny(int value) { Heard().push_back(name() + ".OnAny " + std::to_string(value)); }
};

class LoudListener final : public Listener {
  public:
    void OnAny(int value) override { Heard().push_back(name() + ".OnAny(loud) " + std::to_string(value)); }
};

using IntDelegate = Delegate<void(int)>;

class DelegateTest : public core_test::CoreTest {
  protected:
    // The list is cleared before the owners are created, so each test starts with two live
    // listeners and nothing heard.
    void SetUp() override {
        CoreTest::SetUp();
        Heard().clear();
        a_ = &GameObject::Create("a").AddComponent<Listener>();
        b_ = &GameObject::Create("b").AddComponent<Listener>();
    }

    // Plain pointers to components the engine owns. They dangle once a test destroys the object,
    // so take any handle needed later before that.
    Listener* a_ = nullptr;
    Listener* b_ = nullptr;
};

// Calls the same delegates in three rounds: with the owner alive, with its destruction pending,
// and with it gone. Round 2 is still heard from all the owned ones; round 3 is heard from the free
// function alone.
TEST_F(DelegateTest, CallsTheMemberFunctionOnItsOwnerAndNothingOnceTheOwnerIsGone) {
    const IntDelegate score{Ref(*a_), &Listener::OnScore};
    const IntDelegate peek = IntDelegate::Bind(Ref(*a_), &Listener::Peek);
    // The lambda reads a_ directly, so it depends on the delegate checking its owner first.
    // Without that check, the call with 3 would go through a dangling pointer.
    const IntDelegate captured{
        Ref(*a_), [this](int value) { Heard().push_back(a_->name() + " " + std::to_string(value)); }};
    const IntDelegate free([](int value) { Heard().push_back("free " + std::to_string(value)); });
    for (const IntDelegate* delegate : {&score, &peek, &captured, &free}) (*delegate)(1);
    EXPECT_TRUE(score && peek && captured && free);

    Object::Destroy(a_->gameObject());
    for (const IntDelegate* delegate : {&score, &peek, &captured})
        (*delegate)(2);  // Destroy waits for the frame's end
    RunFrames(1);
    for (const IntDelegate* delegate : {&score, &peek, &captured, &free}) (*delegate)(3);
    EXPECT_FALSE(score || peek || captured);
    EXPECT_TRUE(free);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"a.OnScore 1", "a.Peek 1", "a 1", "free 1", "a.OnScore 2",
                                                 "a.Peek 2", "a 2", "free 3"}));
    EXPECT_EQ(log_.Count(LogType::Exception), 0u);
}

TEST_F(DelegateTest, AnEmptyOwnerOrFunctionMakesADelegateThatDoesNothing) {
    const IntDelegate noOwner(Ref<Listener>(), &Listener::OnScore);
    // Calling an empty std::function throws std::bad_function_call, so the delegate has to notice
    // the emptiness and skip the call.
    const IntDelegate noFunction{std::function<void(int)>()};
    noOwner(1);
    noFunction(1);
    IntDelegate()(1);
    EXPECT_FALSE(noOwner || noFunction || IntDelegate());
    EXPECT_TRUE(Heard().empty());
}

TEST_F(DelegateTest, AVirtualMemberFunctionCallsTheOwnersOverride) {
    LoudListener& loud = GameObject::Create("loud").AddComponent<LoudListener>();
    // The pointer names the base's function, but calling through a pointer to a virtual member
    // still dispatches on the object's real type, so the override answers.
    IntDelegate(Ref(loud), &Listener::OnAny)(4);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"loud.OnAny(loud) 4"}));
}

TEST_F(DelegateTest, EqualByOwnerAndOperation) {
    LoudListener& loud = GameObject::Create("loud").AddComponent<LoudListener>();
    // Lambdas can't be compared by content, so a delegate made from one equals its own copies but
    // not a second delegate made from identical text.
    const IntDelegate function([](int) {});
    const IntDelegate captured{Ref(*a_), [](int) {}};
    struct Case {
        const char* what;
        IntDelegate first;
        IntDelegate second;
        bool equal;
    };
    // The row with a base's handle goes from Component back to Listener and must still match,
    // because the owner is compared as an object, whatever handle type it came through.
    const Case cases[] = {
        {"same operation, same owner", {Ref(*a_), &Listener::OnScore}, {Ref(*a_), &Listener::OnScore}, true},
        {"same operation, another owner",
         {Ref(*a_), &Listener::OnScore},
         {Ref(*b_), &Listener::OnScore},
         false},
        {"another operation, same owner",
         {Ref(*a_), &Listener::OnScore},
         {Ref(*a_), &Listener::OnLevel},
         false},
        {"a const operation", {Ref(*a_), &Listener::Peek}, {Ref(*a_), &Listener::Peek}, true},
        {"the owner through a base's handle",
         {Ref(loud), &Listener::OnScore},
         {Ref<Component>(loud).As<Listener>(), &Listener::OnScore},
         true},
        {"a virtual operation, same owner",
         {Ref(loud), &Listener::OnAny},
         {Ref(loud), &Listener::OnAny},
         true},
        {"a member function and a function of one owner", {Ref(*a_), &Listener::OnScore}, captured, false},
        {"copies of a function", function, function, true},
        {"two functions alike", function, IntDelegate([](int) {}), false},
        {"copies of an owned function", captured, captured, true},
        {"an owned and a free function", captured, function, false},
        {"empty ones", {}, {}, true},
        {"empty and bound", {}, {Ref(*a_), &Listener::OnScore}, false},
    };
    // Each pair is compared both ways round, so an equality that looks at one side only, such as
    // an empty first operand, would show up.
    for (const Case& c : cases) {
        EXPECT_EQ(c.first == c.second, c.equal) << c.what;
        EXPECT_EQ(c.second == c.first, c.equal) << c.what << " (swapped)";
    }
}

TEST_F(DelegateTest, ADelegateOfAGoneOwnerStillEqualsItsLikesAndOnlyThem) {
    // Taken while the object lives: after DestroyImmediate, a_ can no longer be dereferenced to
    // make one.
    const Ref<Listener> gone(*a_);
    const IntDelegate score(gone, &Listener::OnScore);
    Object::DestroyImmediate(a_->gameObject());
    EXPECT_EQ(score, IntDelegate(gone, &Listener::OnScore)) << "a handle keeps naming its dead object";
    EXPECT_NE(score, IntDelegate(Ref(*b_), &Listener::OnScore));
    // Stricter than comparing handles, where a destroyed one equals nullptr. A delegate list must
    // still tell a dead listener's entry from an entry that has no owner.
    EXPECT_NE(score, IntDelegate(Ref<Listener>(), &Listener::OnScore)) << "gone is not empty";
}

// Holds a delegate bound to itself, as a component wiring its own listener would.
struct SelfWired : MonoBehaviour {
    IntDelegate onScore;
    void OnScore(int points) { Heard().push_back(gameObject().name() + " " + std::to_string(points)); }
};

// A plain copy of the field would keep the original as owner, and the copy's events would reach
// the wrong component. Instantiate has to re-point the owner inside the delegate too, and the
// "(Clone)" in the heard name shows that it did.
TEST_F(DelegateTest, ACopiedComponentsDelegateIsBoundToTheCopy) {
    SelfWired& original = GameObject::Create("original").AddComponent<SelfWired>();
    original.onScore = IntDelegate(Ref(original), &SelfWired::OnScore);
    SelfWired& copy = Object::Instantiate(original);
    EXPECT_EQ(copy.onScore.owner().get(), &copy);
    copy.onScore(1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"original(Clone) 1"});
}

}  // namespace
