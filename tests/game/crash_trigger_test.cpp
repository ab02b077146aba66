// The crash triggers and hints on the bus: the hit counter of "hit" obstacles, the "hit1" fail
// zone, the hint text and the parking objects.
#include "platform/app/handheld.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/time.h"
#include "platform/physics/collision.h"
#include "tests/game/play_fixture.h"
#include "vehicle/veh_car_controller.h"

namespace game_test {
namespace {

using Calls = std::vector<std::string>;

// Collisions are handed straight to the triggers' handler, so no bus has to be driven into an
// obstacle and each contact happens exactly when a test asks for it.
class CrashTriggerTest : public PlayTest {
  protected:
    // The first contact of a collision with the object at `path`.
    void Touch(std::string_view path) {
        // Only the collider is filled in; the other arguments stay empty, so the object that was
        // touched decides the outcome.
        engine::Collision collision(Find(path).GetComponent<engine::Collider>(), {}, {}, {});
        triggers().OnCollisionEnter(collision);
    }
    std::string Hits() const { return Get<engine::Text>("Canvas/HUD/Hits").text(); }
    std::string Message() const { return Get<engine::Text>("Canvas/Message/Text").text(); }
};

// The counter starts at 2 and the hit that brings it to 0 fails the level. The vibration count
// goes 1, 3, 4: one for the first hit, two for the failing hit and one for the hit after it.
TEST_F(CrashTriggerTest, TheSecondHitOfAnObstacleFailsTheLevelFiveSecondsLater) {
    Play(3);
    Touch("Zones/Obstacle");
    EXPECT_EQ(Hits(), "1");
    EXPECT_EQ(engine::Handheld::vibrationCount(), 1);
    EXPECT_FALSE(Shown("Canvas/Message"));

    Touch("Zones/Obstacle");
    EXPECT_EQ(Hits(), "0");
    EXPECT_EQ(engine::Handheld::vibrationCount(), 3);
    EXPECT_TRUE(Shown("Canvas/Message"));
    EXPECT_TRUE(Shown("Canvas/Crash"));
    EXPECT_EQ(Message(), "OHH NO...Be carefull next time...");
    EXPECT_FALSE(Shown("Canvas/HUD/control"));

    // This hit falls inside the five-second wait. It takes the counter below zero but must not
    // start a second fail, which the single pair of reports at the end confirms.
    Touch("Zones/Obstacle");
    EXPECT_EQ(Hits(), "-1");
    EXPECT_EQ(engine::Handheld::vibrationCount(), 4) << "past 0 a hit vibrates once and fails nothing";

    // The two waits straddle the delay: at 4.9 s there is neither a panel nor a report, at 5.1 s
    // there are both.
    RunSeconds(4.9);
    EXPECT_FALSE(Shown("Canvas/LevelFail"));
    EXPECT_TRUE(facade.calls().empty());
    RunSeconds(0.2);
    EXPECT_TRUE(Shown("Canvas/LevelFail"));
    EXPECT_FALSE(Shown("Canvas/LevelComplete"));
    EXPECT_FALSE(Shown("Canvas/Message"));
    EXPECT_FALSE(Shown("Canvas/Crash"));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(facade.calls(),
              (Calls{"ShowBannerView True", "NewProgressionEvent 3 Fail", "TrackGameLevel 3 Failed"}));
}

TEST_F(CrashTriggerTest, OnlyObstaclesTaggedHitCount) {
    Play(3);
    Touch("Ground");
    Touch("Zones/Other");
    // 2 is the starting value, so neither touch was counted.
    EXPECT_EQ(triggers().hitsLeft, 2);
    EXPECT_EQ(engine::Handheld::vibrationCount(), 0);
}

TEST_F(CrashTriggerTest, AFailZoneFailsAtOnceWhateverHitsAreLeft) {
    Play(5);
    RunSeconds(3.5);
    // Cleared before the zone is entered, so the reports read at the end belong to the fail.
    facade.clear();
    // The reference is taken while the zone still exists. It turns false once the object is
    // destroyed, which is how the later check sees that the zone was used up.
    const engine::Ref<engine::GameObject> zone = Find("Zones/Hit1");
    Enter("Hit1");
    EXPECT_EQ(Message(), "OHH NO...Be careful next time...");
    EXPECT_TRUE(Shown("Canvas/Crash"));
    EXPECT_FALSE(Shown("Canvas/HUD/control"));
    // The destruction shows after a frame, so the reference is tested only then.
    harness.RunFrames(1);
    EXPECT_FALSE(zone) << "the zone fires once";
    // The zone fails the level without touching the obstacle counter, so both hits are still
    // there.
    EXPECT_EQ(triggers().hitsLeft, 2);
    RunSeconds(5);
    EXPECT_TRUE(Shown("Canvas/LevelFail"));
    EXPECT_TRUE(Get<vehicle::VehCarController>("Bus").steeringWheelControl) << "only the controls are hidden";
    EXPECT_EQ(Reports(), (Calls{"NewProgressionEvent 5 Fail", "TrackGameLevel 5 Failed"}));
}

// The level has already failed here, yet the clock still loses about 4 in 4 s, because the freeze
// comes with the panel after five seconds. The tolerance of 0.05 leaves room for whole frames.
TEST_F(CrashTriggerTest, TheCountdownRunsOnUntilTheFailFreezesTheGame) {
    Play(3);
    Enter("Hit1");
    const float left = timer().LeftTime;
    RunSeconds(4);
    EXPECT_NEAR(timer().LeftTime, left - 4, 0.05);
}

TEST_F(CrashTriggerTest, AHintZoneShowsTheHintForFourSeconds) {
    Play(3);
    const engine::Ref<engine::GameObject> zone = Find("Zones/Hint");
    Enter("Hint");
    EXPECT_TRUE(Get<engine::Text>("Canvas/HUD/Hint").enabled());
    harness.RunFrames(1);
    EXPECT_FALSE(zone);
    // With the one frame already run, 3.9 s stays just short of four seconds and the 0.2 s below
    // passes them. The zone is gone by then, so the hint text outlives the object that showed it.
    RunSeconds(3.9);
    EXPECT_TRUE(Get<engine::Text>("Canvas/HUD/Hint").enabled());
    RunSeconds(0.2);
    EXPECT_FALSE(Get<engine::Text>("Canvas/HUD/Hint").enabled());
}

TEST_F(CrashTriggerTest, AParkingZoneSwapsTheParkingObjectsUntilTheBusLeavesAnyZone) {
    Play(3);
    Enter("Park");
    EXPECT_TRUE(Shown("Canvas/Park"));
    EXPECT_FALSE(Shown("Canvas/Park1"));
    // The exit is reported for the hint zone, not the parking zone, and still swaps the objects
    // back: leaving does not check which zone it was.
    triggers().OnTriggerExit(*Find("Zones/Hint").GetComponent<engine::Collider>());
    EXPECT_FALSE(Shown("Canvas/Park"));
    EXPECT_TRUE(Shown("Canvas/Park1"));
}

}  // namespace
}  // namespace game_test
