/*
 * Drives the AppDailyReach component frame by frame and checks the play time it adds up for a day,
 * the events it raises at 600 and 900 seconds, and when it saves. The day and the timer live in
 * PlayerPrefs under two keys that are read when the component wakes, so a test stores them before
 * calling Wake. The wall clock is replaced by a value the test sets and decides only which day it
 * is; the timer grows with frame time. A threshold is noticed in the frame after the one that
 * reaches it, which is why many tests run one more short frame.
 */
#include "sdk/core/app_daily_reach.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/scene_registry.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/wall_clock.h"
#include "tests/sdk/sdk_engine_fixture.h"

namespace {

using namespace SDK::Core;
using namespace std::chrono;
using engine::PlayerPrefs;

constexpr const char* kSettings = R"({"appTrackEvents": [
    {"eventName": "Daily_reach_10min", "eventRule": "EveryDay"},
    {"eventName": "Daily_reach_15min", "eventRule": "EveryDay"}]})";

class AppDailyReachTest : public sdk_test::SdkEngineTest {
  protected:
    AppDailyReachTest() : SdkEngineTest(kSettings) {}
    void SetUp() override {
        SdkEngineTest::SetUp();
        // Fixes the time zone, so that 09:00 on 5 January is the same calendar day on any machine.
        setenv("TZ", "UTC0", 1);
        // Reads now_ at each call, so a test can move the clock after the component has woken.
        WallClock::SetSource([this] { return now_; });
    }
    void TearDown() override {
        SdkEngineTest::TearDown();
        // The source captures this fixture and must be removed before the fixture is destroyed. It
        // goes last, so the base class still tears down with the test's clock in place.
        WallClock::SetSource({});
    }

    AppDailyReach& Wake() {
        return engine::GameObject::Create("AppDailyReach").AddComponent<AppDailyReach>();
    }
    // The day is year, month and day without separators, as in "20240105". Call it before Wake,
    // which compares it with the current day.
    void StoreDay(const char* day, float timer) {
        PlayerPrefs::SetString(AppDailyReach::daterKey, day);
        PlayerPrefs::SetFloat(AppDailyReach::timerKey, timer);
    }
    // The lines of the daily reach and its events, without the other SDK lines.
    std::vector<std::string> ReachLines() const {
        std::vector<std::string> lines = SdkLines();
        std::erase_if(lines, [](const std::string& l) {
            return !l.starts_with("AppDailyReach") && !l.starts_with("AppTrackEventClient");
        });
        return lines;
    }

    system_clock::time_point now_ = sys_days{year{2024} / January / 5} + hours{9};
};

// The event carries the date alone, month first: the clock says 09:00 but the line shows midnight.
const std::string k10 = "AppTrackEventClient TrackEvent Daily_reach_10min 01/05/2024 00:00:00";
const std::string k15 = "AppTrackEventClient TrackEvent Daily_reach_15min 01/05/2024 00:00:00";

TEST_F(AppDailyReachTest, FreshDayRaisesTenThenFifteenMinutesThenStopsCounting) {
    Wake();
    RunFrames(10, 60.0);  // 600 s counted; the threshold is seen at the next frame's check
    EXPECT_TRUE(ReachLines().empty());
    RunFrames(1, 60.0);
    EXPECT_EQ(ReachLines(), (std::vector<std::string>{"AppDailyReach TimerSaved timer:600", k10}));
    log_.Clear();
    // The previous frame raised the first event and then added its own 60 s, leaving 660. Four
    // frames bring the timer to 900 and the fifth sees it, raises the event and adds nothing more.
    RunFrames(5, 60.0);
    EXPECT_EQ(ReachLines(), (std::vector<std::string>{"AppDailyReach TimerSaved timer:900", k15}));
    RunFrames(5, 60.0);
    EXPECT_EQ(PlayerPrefs::GetFloat(AppDailyReach::timerKey), 900.0f);
    log_.Clear();
    // Quitting saves the timer held in memory, so 900 here proves that counting really stopped and
    // not just that nothing was saved.
    engine::FrameLoop::SendApplicationQuit();
    EXPECT_EQ(ReachLines(), (std::vector<std::string>{"AppDailyReach TimerSaved timer:900",
                                                      "AppDailyReach OnApplicationQuit TimerSaved"}));
}

TEST_F(AppDailyReachTest, OneLongFrameRaisesFifteenBeforeTen) {
    Wake();
    // One frame passes both thresholds. The next frame checks 900 before 600, and each event saves
    // the full 1000 first.
    RunFrames(1, 1000.0);
    RunFrames(1, 0.25);
    EXPECT_EQ(ReachLines(), (std::vector<std::string>{"AppDailyReach TimerSaved timer:1000", k15,
                                                      "AppDailyReach TimerSaved timer:1000", k10}));
}

TEST_F(AppDailyReachTest, RestartOnTheSameDayArmsOnlyTheOpenThreshold) {
    // 700 is already past 600, so the ten-minute event is not raised again. Adding 200 gives
    // exactly 900, which is enough to reach the threshold.
    StoreDay("20240105", 700.0f);
    Wake();
    RunFrames(1, 200.0);
    RunFrames(1, 0.25);
    EXPECT_EQ(ReachLines(), (std::vector<std::string>{"AppDailyReach TimerSaved timer:900", k15}));
}

TEST_F(AppDailyReachTest, NextDayStoresTheZeroTimerWithTheNewDayAtOnce) {
    StoreDay("20240104", 700.0f);
    Wake();
    EXPECT_EQ(PlayerPrefs::GetString(AppDailyReach::daterKey), "20240105");
    // The default of -1 tells a stored zero from a missing key. The 700 s of the day before are
    // dropped, so 600 more seconds raise the ten-minute event.
    EXPECT_EQ(PlayerPrefs::GetFloat(AppDailyReach::timerKey, -1.0f), 0.0f);
    RunFrames(1, 600.0);
    RunFrames(1, 0.25);
    EXPECT_EQ(ReachLines(), (std::vector<std::string>{"AppDailyReach TimerSaved timer:600", k10}));
}

TEST_F(AppDailyReachTest, RunPastMidnightCountsIntoTheDayItStartedOn) {
    StoreDay("20240105", 500.0f);
    Wake();
    // Moves the clock to 05:00 on 6 January. The day is not looked at again while running, so 500
    // + 100 = 600 is saved under the 5th.
    now_ += hours{20};
    RunFrames(1, 100.0);
    RunFrames(1, 0.25);
    EXPECT_EQ(PlayerPrefs::GetString(AppDailyReach::daterKey), "20240105");
    EXPECT_EQ(PlayerPrefs::GetFloat(AppDailyReach::timerKey), 600.0f);
}

struct LifeCycleCase {
    const char* name;
    void (*send)();
    std::vector<std::string> lines;
};

void PrintTo(const LifeCycleCase& c, std::ostream* out) {
    *out << c.name;
}

class AppDailyReachSaves : public AppDailyReachTest, public ::testing::WithParamInterface<LifeCycleCase> {};

TEST_P(AppDailyReachSaves, TheTimerWhenTheAppLeaves) {
    Wake();
    // 4 × 30 = 120 s stays below the first threshold, so no event line mixes with those of the
    // message sent.
    RunFrames(4, 30.0);
    log_.Clear();
    GetParam().send();
    EXPECT_EQ(ReachLines(), GetParam().lines);
    // An empty list means the message must not save, so there is no stored timer to compare.
    if (!GetParam().lines.empty()) {
        EXPECT_EQ(PlayerPrefs::GetFloat(AppDailyReach::timerKey), 120.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Messages, AppDailyReachSaves,
    ::testing::Values(
        LifeCycleCase{"FocusLost",
                      [] { engine::FrameLoop::SendApplicationFocus(false); },
                      {"AppDailyReach TimerSaved timer:120", "AppDailyReach OnApplicationFocus TimerSaved"}},
        LifeCycleCase{"FocusGained", [] { engine::FrameLoop::SendApplicationFocus(true); }, {}},
        LifeCycleCase{"Paused",
                      [] { engine::FrameLoop::SendApplicationPause(true); },
                      {"AppDailyReach TimerSaved timer:120", "AppDailyReach OnApplicationPause TimerSaved"}},
        LifeCycleCase{"Resumed", [] { engine::FrameLoop::SendApplicationPause(false); }, {}},
        LifeCycleCase{"Destroyed",
                      [] {
                          auto* reach = engine::Object::FindObjectOfType<AppDailyReach>().get();
                          // Destroys the object within the call, so the save is logged before the
                          // lines are compared.
                          engine::Object::DestroyImmediate(reach->gameObject());
                      },
                      {"AppDailyReach TimerSaved timer:120"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppDailyReachTest, SurvivesSceneLoads) {
    AppDailyReach& reach = Wake();
    EXPECT_EQ(&reach.gameObject().scene(), &engine::SceneRegistry::PersistentScene());
}

}  // namespace
