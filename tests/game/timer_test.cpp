// The countdown over fixed frames of 1/60 s: 59-second minutes, the warning latch and its events,
// add-time with the carry into a minute, the watched-ad bonus, the frozen states, the car
// controller kept on, and the time-out sequence with its reports.
#include <cmath>

#include "game/event_bus.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "tests/game/play_fixture.h"
#include "vehicle/veh_car_controller.h"

namespace game_test {
namespace {

using game::EventBus;
using game::GameEventId;
using game::GameState;
using game::Timer;

// Counts the raises of the two warning events.
class WarningCounter final : public engine::MonoBehaviour {
  public:
    void Warned() { ++warnings; }
    void Cancelled() { ++cancels; }
    int warnings = 0;
    int cancels = 0;
};

class TimerTest : public PlayTest {
  protected:
    // Level 1 with the countdown at `seconds` and `minutes` once it has started.
    void StartAt(float seconds, float minutes) {
        // The running clock is overwritten after the level has started, whereas the tests that set
        // TotalTime do so between Load and the first frame, so that the countdown starts from it.
        Play(1);
        timer().LeftTime = seconds;
        timer().LeftTime2 = minutes;
    }
    WarningCounter& Count() {
        // Call it once the level is loaded and before the frame that may warn: raises made before
        // the listeners are added are not counted.
        auto& counter = engine::GameObject::Create("counter").AddComponent<WarningCounter>();
        EventBus::AddListener(GameEventId::TIME_WARING, engine::Ref(&counter), &WarningCounter::Warned);
        EventBus::AddListener(GameEventId::TIME_WARING_Cancel, engine::Ref(&counter),
                              &WarningCounter::Cancelled);
        return counter;
    }
    std::string Seconds() const { return Get<engine::Text>("Canvas/HUD/Seconds").text(); }
    std::string Minutes() const { return Get<engine::Text>("Canvas/HUD/Minutes").text(); }
    static constexpr double kFrame = testing_support::EngineHarness::kFrameSeconds;
};

TEST_F(TimerTest, ALevelLastsFiftyNineSecondsAMinuteAndTheSecondsLessOne) {
    struct Case {
        float seconds, minutes;
        // The seconds run out at 1 and not at 0, hence the less one, and each further minute adds
        // 59 s: 60 s and 1 min give 59 + 59 = 118, 10 s and 2 min give 9 + 118 = 127.
        double lasts;  // (seconds - 1) + 59 x minutes
    };
    for (const Case c :
         {Case{60, 1, 118}, Case{30, 0, 29}, Case{10, 2, 127}, Case{60, 0, 59}, Case{1.5f, 0, 0.5}}) {
        Load(1);
        timer().TotalTime = c.seconds;
        timer().TotalTime2 = c.minutes;
        int frames = 0;
        // The frame limit ends the loop if the time-out never comes. At 60 frames a second it is
        // about 333 s, well above the longest case of 127 s.
        while (!Shown("Canvas/Loading") && frames < 20000) {
            harness.RunFrames(1);
            ++frames;
        }
        // A frame or so per minute is lost to the float clock reaching 1 a step late.
        EXPECT_NEAR(frames * kFrame, c.lasts, 3.5 * kFrame) << c.seconds << " s, " << c.minutes << " min";
        // The clock ends by taking a minute from 0, so the label is left at -1.
        EXPECT_EQ(Minutes(), "-1");
    }
}

TEST_F(TimerTest, OneMinuteWarnsOnceAtZeroMinutesAndTimesOutFiftyNineSecondsLater) {
    Load(1);
    WarningCounter& counter = Count();
    harness.RunFrames(1);
    EXPECT_EQ(Timer::gameState(), GameState::start);
    EXPECT_EQ(Minutes(), "1");
    EXPECT_EQ(Seconds(), "60");
    EXPECT_TRUE(harness.log().Contains("leftTime:60 LeftTime2:1"));

    // Stopping two frames early and then running those two pins the change of minute to within two
    // frames of 59 s.
    RunSeconds(59 - 2 * kFrame);
    EXPECT_EQ(Minutes(), "1");
    EXPECT_EQ(counter.warnings, 0);
    RunSeconds(2 * kFrame);
    EXPECT_EQ(Minutes(), "0");
    EXPECT_EQ(counter.warnings, 1) << "the warning comes in the frame the minutes reach 0";
    EXPECT_EQ(timer().warningState, game::WarningState::Sending);
    EXPECT_FLOAT_EQ(Get<engine::Image>("Canvas/HUD/control/Addtime").material()->GetFloat("_bShow"), 1.0f);

    // Drops the calls made while the level was starting, so the lists below hold only what the
    // time-out sends.
    facade.clear();
    int frames = 0;
    while (!Shown("Canvas/Loading") && frames < 4000) {
        harness.RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 59, 2 * kFrame) << "the last minute lasts 59 s too";
    EXPECT_EQ(counter.warnings, 1) << "once per latch cycle";
    EXPECT_EQ(Minutes(), "-1");
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_FALSE(Shown("Canvas/LevelFail"));
    // The cover comes up first and nothing is reported with it; the calls are expected only when
    // the fail panel opens.
    EXPECT_TRUE(facade.calls().empty());

    // 1.9 s and then 0.2 s enclose the 2 s between the cover and the fail panel.
    RunSeconds(1.9);
    EXPECT_FALSE(Shown("Canvas/LevelFail"));
    RunSeconds(0.2);
    EXPECT_TRUE(Shown("Canvas/LevelFail"));
    EXPECT_FALSE(Shown("Canvas/Loading"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(facade.calls(), (std::vector<std::string>{"ShowBannerView True", "NewProgressionEvent 1 Fail",
                                                        "TrackGameLevel 1 Failed"}));
    // The time scale is 0 by now, but frames still run, so a report sent from a per-frame update
    // would repeat here. The banner call is not among the two reports.
    RunSeconds(5);
    EXPECT_EQ(Reports().size(), 2u) << "the time-out reports once";
}

TEST_F(TimerTest, AddTimeCarriesIntoAMinuteAndCancelsTheWarning) {
    struct Case {
        float seconds;
        float secondsAfter, minutesAfter;
        bool warnsAgain;  // on the next counting frame
    };
    // Adding time gives 30 s. 40 + 30 = 70 passes 60, so it becomes 1 min and 10 s; 20 + 30 = 50
    // stays below, the minutes remain 0 and the warning is due again at once.
    for (const Case c : {Case{40, 10, 1, false}, Case{20, 50, 0, true}}) {
        StartAt(c.seconds + 0.5f, 0);
        WarningCounter& counter = Count();
        harness.RunFrames(1);
        ASSERT_EQ(counter.warnings, 1);
        // The frame above has already taken its step off the clock, so the seconds are set again
        // to let the sums below come out exactly.
        timer().LeftTime = c.seconds;
        EventBus::Raise(GameEventId::AD_ADD_TIME);
        EXPECT_FLOAT_EQ(timer().LeftTime, c.secondsAfter);
        EXPECT_FLOAT_EQ(timer().LeftTime2, c.minutesAfter);
        EXPECT_EQ(counter.cancels, 1);
        EXPECT_EQ(timer().warningState, game::WarningState::NONE);
        EXPECT_FLOAT_EQ(Get<engine::Image>("Canvas/HUD/control/Addtime").material()->GetFloat("_bShow"),
                        0.0f);
        harness.RunFrames(1);
        EXPECT_EQ(counter.warnings, c.warnsAgain ? 2 : 1) << c.seconds;
        if (!c.warnsAgain) {
            // From 10 s the clock needs about 9 s to reach 1 and drop to 0 minutes, so 10.5 s is
            // enough for the second warning.
            RunSeconds(10.5);
            EXPECT_EQ(counter.warnings, 2) << "again once the minutes drop to 0";
        }
    }
}

TEST_F(TimerTest, AddTimeCountsInEveryGameState) {
    StartAt(20, 0);
    Timer::gameState() = GameState::pause;
    EventBus::Raise(GameEventId::AD_ADD_TIME);
    // No frame is run after the raise, so the listener itself must add the time, here 20 + 30 =
    // 50, without waiting for a running clock.
    EXPECT_FLOAT_EQ(timer().LeftTime, 50);
}

TEST_F(TimerTest, AWatchedAdGivesThirtySecondsOnTheNextFrameAndStartsTheClock) {
    StartAt(35, 0);
    Timer::gameState() = GameState::watchedAd;
    harness.RunFrames(1);
    // 35 + 30 = 65 carries into 1 min and 5 s. The exact 5 also shows that the frame that grants
    // the bonus takes no step off the clock.
    EXPECT_FLOAT_EQ(timer().LeftTime, 5);
    EXPECT_FLOAT_EQ(timer().LeftTime2, 1);
    EXPECT_EQ(Timer::gameState(), GameState::start);

    StartAt(20, 0);
    Timer::gameState() = GameState::watchedAd;
    harness.RunFrames(1);
    EXPECT_FLOAT_EQ(timer().LeftTime, 50);
    EXPECT_FLOAT_EQ(timer().LeftTime2, 0);
}

TEST_F(TimerTest, PauseAndDefFreezeTheClockAndStartGoesOnFromThere) {
    for (const GameState frozen : {GameState::pause, GameState::def}) {
        StartAt(30, 1);
        harness.RunFrames(1);
        const std::string shown = Seconds();
        Timer::gameState() = frozen;
        auto car = Find("Bus").GetComponent<vehicle::VehCarController>();
        // The test switches the controller off itself, so its state afterwards tells whether the
        // timer touched it.
        car->SetEnabled(false);
        RunSeconds(5);
        // Only the one frame before the freeze has counted; the 5 s since then have taken nothing.
        EXPECT_FLOAT_EQ(timer().LeftTime, 30 - static_cast<float>(kFrame));
        EXPECT_EQ(Seconds(), shown);
        EXPECT_FALSE(car->enabled()) << "a frozen clock leaves the controller alone";
        Timer::gameState() = GameState::start;
        RunSeconds(1);
        EXPECT_NEAR(timer().LeftTime, 29, 0.05);
        EXPECT_TRUE(car->enabled()) << "a running clock switches the controller on again";
    }
}

TEST_F(TimerTest, NoStartingSecondsLeavesTheClockStopped) {
    Load(1);
    timer().TotalTime = 0;
    // Longer than the 118 s that level 1 lasts with its own 60 s and 1 min, so a clock that ran in
    // spite of the zero would have timed out by now. The empty label shows that no minutes were
    // written.
    RunSeconds(130);
    EXPECT_FLOAT_EQ(timer().LeftTime, 0);
    EXPECT_EQ(Minutes(), "");
    EXPECT_FALSE(Shown("Canvas/Loading"));
}

TEST_F(TimerTest, TheGameStateIsDefUntilACountdownStartsAndLivesAcrossScenes) {
    EXPECT_EQ(Timer::gameState(), GameState::def);
    Play(1);
    Timer::gameState() = GameState::pause;
    // The state is static and belongs to no scene, so a pause outlasts the load; it changes only
    // when the next countdown starts.
    harness.LoadScene("Main");
    EXPECT_EQ(Timer::gameState(), GameState::pause);
    Play(2);
    EXPECT_EQ(Timer::gameState(), GameState::start) << "a reloaded countdown starts again";
}

TEST_F(TimerTest, TheCountdownLeavesTheBusWhenDestroyed) {
    Play(1);
    EXPECT_EQ(EventBus::ListenerCount(GameEventId::AD_ADD_TIME), 1u);
    // The second level replaces the first countdown. If the destroyed one had stayed registered,
    // the count would be 2 here.
    Play(1);
    EXPECT_EQ(EventBus::ListenerCount(GameEventId::AD_ADD_TIME), 1u);
    harness.LoadScene("Main");
    EXPECT_EQ(EventBus::ListenerCount(GameEventId::AD_ADD_TIME), 0u);
}

}  // namespace
}  // namespace game_test
