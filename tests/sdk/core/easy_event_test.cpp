#include "sdk/core/easy_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/core/easy_events.h"
#include "sdk/core/unregister.h"

namespace {

using namespace SDK::Core;

TEST(EasyEvent, ListenersRunInRegistrationOrderWithTheArguments) {
    EasyEvent<int, std::string, float> event;
    std::vector<std::string> heard;
    event.Register([&](int a, std::string b, float c) {
        heard.push_back("1:" + std::to_string(a) + b + std::to_string(c));
    });
    event.Register([&] { heard.push_back("2"); });
    event.Trigger(7, "x", 0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"1:7x0.500000", "2"}));
}

TEST(EasyEvent, HandleRemovesItsOwnRegistrationOnceEvenThroughCopies) {
    EasyEvent<> event;
    int calls = 0;
    auto listener = [&] { ++calls; };
    CustomUnRegister first = event.Register(listener);
    event.Register(listener);
    CustomUnRegister copy = first;

    first.UnRegister();
    copy.UnRegister();
    first.UnRegister();
    event.Trigger();
    EXPECT_EQ(calls, 1);
}

TEST(EasyEvent, RegisterWithACallCallsAtOnce) {
    EasyEvent<> event;
    int calls = 0;
    event.RegisterWithACall([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    event.Trigger();
    EXPECT_EQ(calls, 2);
}

TEST(EasyEvent, ListenerThatUnregistersItselfHearsOnlyTheFirstTrigger) {
    EasyEvent<int> event;
    std::vector<int> heard;
    auto handle = std::make_shared<CustomUnRegister>();
    *handle = event.Register([&, handle](int v) {
        heard.push_back(v);
        handle->UnRegister();
    });
    event.Register([&](int v) { heard.push_back(10 * v); });
    event.Trigger(1);
    event.Trigger(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 20}));
}

TEST(EasyEvent, ListenerRemovedByAnEarlierOneDuringTheTriggerIsNotCalled) {
    // The later listener may belong to an object the earlier one just tore down.
    EasyEvent<> event;
    std::vector<std::string> heard;
    CustomUnRegister second;
    event.Register([&] {
        heard.push_back("first");
        second.UnRegister();
    });
    second = event.Register([&] { heard.push_back("second"); });
    event.Trigger();
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

TEST(EasyEvent, ListenerAddedDuringTheTriggerHearsFromTheNextOne) {
    EasyEvent<> event;
    std::vector<std::string> heard;
    bool added = false;
    event.Register([&] {
        heard.push_back("outer");
        if (!added) {
            added = true;
            event.Register([&] { heard.push_back("inner"); });
        }
    });
    event.Trigger();
    EXPECT_EQ(heard, std::vector<std::string>{"outer"});
    event.Trigger();
    EXPECT_EQ(heard, (std::vector<std::string>{"outer", "outer", "inner"}));
}

TEST(EasyEvent, HandleOutlivingItsEventDoesNothing) {
    CustomUnRegister handle;
    {
        EasyEvent<> event;
        handle = event.Register([] {});
    }
    handle.UnRegister();
    SUCCEED();
}

TEST(EasyEvent, EmptyListenerRegistersNothing) {
    EasyEvent<int> event;
    event.Register(std::function<void(int)>{});
    event.Register(std::function<void()>{});
    EXPECT_NO_THROW(event.Trigger(1));
}

struct UnRegisterList final : IUnRegisterList {
    std::vector<CustomUnRegister> list;
    std::vector<CustomUnRegister>& UnregisterList() override { return list; }
};

TEST(UnRegisterList, UnRegisterAllReleasesEveryHandleAndEmptiesTheList) {
    EasyEvent<> event;
    int calls = 0;
    UnRegisterList owner;
    IUnRegisterListExtension::AddToUnregisterList(event.Register([&] { ++calls; }), owner);
    IUnRegisterListExtension::AddToUnregisterList(event.Register([&] { ++calls; }), owner);
    IUnRegisterListExtension::UnRegisterAll(owner);
    event.Trigger();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(owner.list.empty());
}

struct ScoreChanged : EasyEvent<int> {};
struct GameOver : EasyEvent<> {};

TEST(EasyEvents, OneEventPerTypeAndNoSecondAdd) {
    EasyEvents events;
    EXPECT_EQ(events.GetEvent<ScoreChanged>(), nullptr);
    ScoreChanged& added = events.GetOrAddEvent<ScoreChanged>();
    EXPECT_EQ(&events.GetOrAddEvent<ScoreChanged>(), &added);
    EXPECT_EQ(events.GetEvent<ScoreChanged>(), &added);
    EXPECT_THROW(events.AddEvent<ScoreChanged>(), std::logic_error);
    EXPECT_EQ(events.GetEvent<GameOver>(), nullptr);
}

TEST(EasyEvents, GlobalRegistryServesGetAfterRegister) {
    struct OnlyHere : EasyEvent<> {};
    EXPECT_EQ(EasyEvents::Get<OnlyHere>(), nullptr);
    EasyEvents::Register<OnlyHere>();
    int calls = 0;
    EasyEvents::Get<OnlyHere>()->Register([&] { ++calls; });
    EasyEvents::Get<OnlyHere>()->Trigger();
    EXPECT_EQ(calls, 1);
}

}  // namespace
