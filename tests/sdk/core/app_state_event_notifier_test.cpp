#include "sdk/core/app_state_event_notifier.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/java/android_java_class.h"
#include "platform/java/java_exception.h"
#include "sdk/core/sdk_thread_dispatcher.h"
#include "tests/sdk/sdk_java_fixture.h"

namespace sdk_test {
namespace {

using SDK::Core::AppState;
using SDK::Core::AppStateEventNotifier;
using SDK::Core::SDKThreadDispatcher;

constexpr const char* kNotifier =
    "HostAppStateEventNotifier(activity=Activity, callback=HostAppStateEventCallback)";
constexpr const char* kStart = "HostAppStateEventNotifier.startListening()";
constexpr const char* kStop = "HostAppStateEventNotifier.stopListening()";

class AppStateTest : public SdkJavaTest {
  protected:
    void SetUp() override {
        SdkJavaTest::SetUp();
        SDKThreadDispatcher::Initialize();
    }

    // A handler that notes what it heard and whether it ran on this (the main) thread.
    SDK::Core::IAppStateEventClient::Handler Note(std::string name) {
        return [this, name](AppState state) {
            heard_.push_back(name + ":" + engine::EnumName(state) +
                             (std::this_thread::get_id() == mainThread_ ? "" : " off main"));
        };
    }
    // Plays a move on the Java side and lets its UI thread deliver it; answers how many notifiers heard.
    int Fire(bool background) {
        const int told = appState_.CallStatic<std::int32_t>(background ? "fireBackground" : "fireForeground");
        EXPECT_TRUE(Settle());
        return told;
    }

    engine::AndroidJavaClass appState_{"com.busgame.testing.AppStateControl"};
    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::vector<std::string> heard_;  // main thread only
};

TEST_F(AppStateTest, AChangeFromTheJavaThreadReachesTheHandlersOnTheMainThreadAtTheNextFrame) {
    AppStateEventNotifier::AddAppStateChanged(Note("adapter"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{kNotifier, kStart}));

    EXPECT_EQ(Fire(true), 1);
    EXPECT_EQ(Fire(false), 1);
    const auto journal = Journal();
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[2], "-> HostAppStateEventCallback.onAppStateChanged(isBackground=true)");
    EXPECT_EQ(standIns.CallStatic<std::string>("journalThread", 2), standins_test::kUiThread);
    EXPECT_TRUE(heard_.empty());

    RunFrame();
    EXPECT_EQ(heard_, (std::vector<std::string>{"adapter:Background", "adapter:Foreground"}));
}

TEST_F(AppStateTest, EverySubscriptionStartsAndEveryRemovalStopsTheJavaListening) {
    const auto first = AppStateEventNotifier::AddAppStateChanged(Note("first"));
    AppStateEventNotifier::AddAppStateChanged(Note("second"));
    AppStateEventNotifier::RemoveAppStateChanged(first);
    EXPECT_EQ(Journal(), (std::vector<std::string>{kNotifier, kStart, kStart, kStop}));

    // The notifier stopped, so the remaining handler hears nothing until the next subscription.
    EXPECT_EQ(Fire(true), 0);
    RunFrame();
    EXPECT_TRUE(heard_.empty());

    AppStateEventNotifier::AddAppStateChanged(Note("third"));
    EXPECT_EQ(Fire(false), 1);
    RunFrame();
    EXPECT_EQ(heard_, (std::vector<std::string>{"second:Foreground", "third:Foreground"}));
    EXPECT_EQ(appState_.CallStatic<std::int32_t>("notifierCount"), 1);
}

TEST_F(AppStateTest, HandlersCanBeAddedFromManyThreadsWhileChangesArrive) {
    constexpr int kThreads = 4;
    std::vector<std::thread> subscribers;
    for (int t = 0; t < kThreads; ++t) {
        subscribers.emplace_back(
            [this, t] { AppStateEventNotifier::AddAppStateChanged(Note("h" + std::to_string(t))); });
    }
    for (auto& subscriber : subscribers) subscriber.join();
    EXPECT_EQ(appState_.CallStatic<std::int32_t>("notifierCount"), 1);
    EXPECT_EQ(Fire(true), 1);
    RunFrame();
    EXPECT_EQ(heard_.size(), static_cast<std::size_t>(kThreads));
    for (const auto& line : heard_) EXPECT_TRUE(line.ends_with(":Background")) << line;
}

TEST_F(AppStateTest, AFailedSubscriptionReachesTheSubscriberAndTheNextOneTriesAgain) {
    LoseTheActivity();
    EXPECT_THROW(AppStateEventNotifier::AddAppStateChanged(Note("early")), engine::AndroidJavaException);

    Reset();  // the activity is back
    AppStateEventNotifier::AddAppStateChanged(Note("later"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{kNotifier, kStart}));
    EXPECT_EQ(Fire(true), 1);
    RunFrame();
    EXPECT_EQ(heard_, std::vector<std::string>{"later:Background"});
}

}  // namespace
}  // namespace sdk_test
