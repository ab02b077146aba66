// A level ends once: a won level cannot also fail (the countdown stops when the win begins, and a
// crash or fail trigger after it does nothing), a second fail trigger during a running fail
// reports nothing more, a revive opens the level again, a revive reward that comes before the fail
// panel cancels the pending fail, and callbacks that outlive their scene do nothing.
#include <functional>

#include "platform/core/time.h"
#include "platform/physics/collision.h"
#include "tests/game/play_fixture.h"
#include "vehicle/veh_car_controller.h"

namespace game_test {
namespace {

using game::GameState;
using game::LevelEnd;
using game::Timer;
using Calls = std::vector<std::string>;

// Combines different ends of the same level. The outcome starts open, becomes complete or fail
// with the first trigger, and goes back to open through a revive.
class LevelEndsOnceTest : public PlayTest {
  protected:
    void HitObstacle() {
        engine::Collision collision(Find("Zones/Obstacle").GetComponent<engine::Collider>(), {}, {}, {});
        triggers().OnCollisionEnter(collision);
    }
    // The ways a level fails, by name.
    std::function<void()> Failing(std::string_view how) {
        // The obstacle needs two hits, because the counter starts at 2 and the level fails when it
        // reaches 0.
        if (how == "obstacle") return [this] { HitObstacle(), HitObstacle(); };
        // Does not fail the level at once: it leaves the clock nearly run out, so the time-out has
        // to come from the frames a test runs afterwards.
        if (how == "time-out") return [this] { timer().LeftTime = 1.01f, timer().LeftTime2 = 0; };
        // Any other name is taken as a zone to enter. It is copied into a string because `how` is
        // a view and the returned function may run after the viewed text has gone.
        return [this, zone = std::string(how)] { Enter(zone); };
    }
    static Calls Failed(int level) {
        return {"NewProgressionEvent " + std::to_string(level) + " Fail",
                "TrackGameLevel " + std::to_string(level) + " Failed"};
    }
};

TEST_F(LevelEndsOnceTest, ATimeOutWhileTheWinIsShownCannotFailTheLevel) {
    Driving(3);
    // Three seconds would run out well before the win panel, which takes more than eleven, so the
    // level would time out if parking did not stop the clock.
    timer().LeftTime = 3;
    timer().LeftTime2 = 0;
    Enter("Park");
    RunSeconds(12);
    EXPECT_TRUE(Shown("Canvas/LevelComplete"));
    EXPECT_FALSE(Shown("Canvas/LevelFail"));
    EXPECT_NEAR(timer().LeftTime, 3, 0.05) << "the countdown stopped when the bus parked";
    EXPECT_EQ(Reports(), (Calls{"NewProgressionEvent 3 Complete", "TrackGameLevel 3 Successful"}));
}

TEST_F(LevelEndsOnceTest, ACountdownStopsWhenAStopEndsTheLevel) {
    Driving(2);  // "pick" completes level 2
    Enter("Pick");
    RunSeconds(11.5);
    const float left = timer().LeftTime;
    RunSeconds(2);
    EXPECT_FLOAT_EQ(timer().LeftTime, left);
}

// Each way of failing is tried one second into the win. It must leave no panel, message, sound or
// changed state behind, and the win must still finish with its own two reports.
TEST_F(LevelEndsOnceTest, NothingFailsALevelWhoseWinHasBegun) {
    for (const char* how : {"Car/Zone", "Water", "Hit1", "obstacle", "time-out"}) {
        Driving(4);
        Enter("Park");
        RunSeconds(1);
        Failing(how)();
        EXPECT_FALSE(Shown("Canvas/Revive")) << how;
        EXPECT_FALSE(Shown("Canvas/Message")) << how;
        EXPECT_EQ(Timer::gameState(), GameState::start) << how;
        EXPECT_FALSE(Played("fail") || Played("crashh")) << how;
        // Long enough for the win panel and also for a fail wrongly started here, whose longest
        // wait is five seconds.
        RunSeconds(15);
        EXPECT_TRUE(Shown("Canvas/LevelComplete")) << how;
        EXPECT_FALSE(Shown("Canvas/LevelFail")) << how;
        EXPECT_EQ(Reports(), (Calls{"NewProgressionEvent 4 Complete", "TrackGameLevel 4 Successful"})) << how;
    }
}

TEST_F(LevelEndsOnceTest, ASecondFailDuringARunningFailReportsNothingMore) {
    const std::pair<const char*, const char*> pairs[] = {
        {"Hit1", "obstacle"}, {"obstacle", "Hit1"},     {"Car/Zone", "Water"}, {"Water", "Car/Zone"},
        {"Hit1", "Car/Zone"}, {"obstacle", "time-out"}, {"Car/Zone", "Hit1"},
    };
    for (const auto& [first, second] : pairs) {
        Driving(6);
        Failing(first)();
        // Remembered before the second trigger, because a car crash offers a revive of its own.
        const bool reviveOffered = Shown("Canvas/Revive");
        RunSeconds(0.5);
        // Drops the sounds of the first fail, so the check below hears just those of the second.
        engine::AudioJournal::Clear();
        Failing(second)();
        // For "Car/Zone" then "Water" this is true && false: an offer made by the crash must be
        // gone once a trigger without a revive follows. The pairs that start without an offer must
        // not gain one.
        EXPECT_EQ(Shown("Canvas/Revive"),
                  reviveOffered && std::string_view(second) != "Hit1" && std::string_view(second) != "Water")
            << first << " then " << second << ": the second offers no revive";
        EXPECT_FALSE(Played("fail") || Played("crashh")) << first << " then " << second;
        // Covers the longest fail, the five seconds after a hit. A second fail that was not
        // ignored would also have reported by then.
        RunSeconds(8);
        EXPECT_TRUE(Shown("Canvas/LevelFail")) << first << " then " << second;
        EXPECT_EQ(Reports(), Failed(6)) << first << " then " << second;
    }
}

// Each round brings two reports from the fail panel and two from the revive, so two rounds give 2
// * (2 + 2) = 8.
TEST_F(LevelEndsOnceTest, ARevivedLevelCanFailAgainAndBeRevivedAgain) {
    Driving(1);
    for (int crash = 1; crash <= 2; ++crash) {
        Enter("Car/Zone");
        RunSeconds(2.1);
        EXPECT_TRUE(Shown("Canvas/LevelFail")) << crash;
        harness.Click("Level/Canvas/Revive");
        EXPECT_TRUE(facade.Reward());
        EXPECT_EQ(outcome(), LevelEnd::open) << crash;
        // The crash hid the car, so it is switched on again for the second round.
        Find("Zones/Car").SetActive(true);
    }
    // Each crash: the fail reports, then the revive's.
    EXPECT_EQ(Reports().size(), 8u);
}

TEST_F(LevelEndsOnceTest, TheEndPointReachedDuringACrashStaysForAfterTheRevive) {
    Driving(1);
    Enter("Car/Zone");
    // The ad is requested before the end point is reached, so its reward can arrive while the fail
    // is still pending.
    EXPECT_TRUE(harness.Click("Level/Canvas/Revive"));
    RunSeconds(0.5);
    const engine::Ref<engine::GameObject> park = Find("Zones/Park");
    Enter("Park");
    // A used-up zone disappears after a frame, so this gives a wrong destruction time to show.
    harness.RunFrames(1);
    EXPECT_TRUE(park) << "the end point was not used up";
    EXPECT_EQ(outcome(), LevelEnd::fail);
    EXPECT_FALSE(BusHeld()) << "the bus was not parked";
    EXPECT_TRUE(facade.Reward());
    Enter("Park");
    RunSeconds(12);
    EXPECT_TRUE(Shown("Canvas/LevelComplete"));
}

// The crash shows its loading cover after about 1 s and its panel after about 2 s, so rewards at
// 0.5 s and 1.5 s cover both stages before the panel. Two ads are requested: the first reward
// revives the level, the second finds it open and does nothing.
TEST_F(LevelEndsOnceTest, AReviveRewardBeforeTheFailPanelCancelsThePendingFail) {
    for (const double rewardAt : {0.5, 1.5}) {  // before, then after the loading cover shows
        Driving(2);
        Enter("Car/Zone");
        RunSeconds(0.2);
        EXPECT_TRUE(harness.Click("Level/Canvas/Revive"));
        EXPECT_TRUE(harness.Click("Level/Canvas/Revive")) << "a second show before the first pays out";
        // 0.2 s of the time since the crash has already passed, so 0.5 means 0.3 s more and 1.5
        // means 1.3 s more.
        RunSeconds(rewardAt - 0.2);
        EXPECT_TRUE(facade.Reward());
        EXPECT_FALSE(Shown("Canvas/Revive")) << "one crash, one revive";
        EXPECT_FALSE(Shown("Canvas/Loading"));
        // Runs past the two-second mark at which the pending fail would have shown its panel and
        // frozen the game.
        RunSeconds(3);
        EXPECT_FALSE(Shown("Canvas/LevelFail")) << rewardAt;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << rewardAt;
        EXPECT_EQ(Timer::gameState(), GameState::start) << rewardAt;
        EXPECT_TRUE(Get<vehicle::VehCarController>("Bus").steeringWheelControl) << rewardAt;
        EXPECT_EQ(Reports(), Failed(2)) << rewardAt << ": the revive's report only";

        EXPECT_TRUE(facade.Reward()) << "the second show pays out too";
        EXPECT_EQ(Reports(), Failed(2)) << rewardAt << ": and revives nothing";
        EXPECT_EQ(outcome(), LevelEnd::open);
    }
}

TEST_F(LevelEndsOnceTest, ARewardOrRoutineThatOutlivesItsSceneDoesNothing) {
    Driving(5);
    Enter("Car/Zone");
    harness.Click("Level/Canvas/Revive");
    // Leaves the scene with two things still pending: the ad's reward and the crash routine's
    // wait.
    controls().Home();
    harness.RunFrames(1);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
    harness.log().Clear();
    facade.clear();
    EXPECT_TRUE(facade.Reward());
    // Longer than the two seconds of the crash routine, so it would have reported by now if it had
    // outlived its scene.
    RunSeconds(3);
    EXPECT_EQ(facade.calls(), Calls{}) << "neither the reward nor the crash routine reports";
    // The state is not reset by leaving the level. It still holds the crash's pause, while a
    // revive would have set it to start.
    EXPECT_EQ(Timer::gameState(), GameState::pause) << "the reward changed nothing";
    EXPECT_EQ(harness.log().Count(engine::LogType::Error) + harness.log().Count(engine::LogType::Exception) +
                  harness.log().Count(engine::LogType::Warning),
              0u);
}

TEST_F(LevelEndsOnceTest, ARestartedLevelStartsOpen) {
    Driving(1);
    Enter("Water");
    RunSeconds(2.1);
    // Restarts from the failed and frozen level, so the fail outcome and the stopped time must not
    // carry over into the new scene.
    controls().Restart();
    harness.RunFrames(1);
    EXPECT_EQ(outcome(), LevelEnd::open);
    RunSeconds(3.5);
    Enter("Park");
    RunSeconds(12);
    EXPECT_TRUE(Shown("Canvas/LevelComplete"));
}

}  // namespace
}  // namespace game_test
