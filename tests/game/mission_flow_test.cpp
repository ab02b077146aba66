// The mission flow on the fixture level: which stops end the level at which level, each stop
// routine's timeline (release, doors, sounds, completion), the arrival steps of each zone, and the
// passengers' walk settings.
#include <algorithm>
#include <optional>

#include "game/passengers.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_journal.h"
#include "platform/paths/path_follower.h"
#include "platform/physics/primitive_colliders.h"
#include "tests/game/play_fixture.h"

namespace game_test {
namespace {

using game::LevelEnd;

constexpr int kLevelOutsideTheRange = 0;

// Sets the level up (0: level 1, then the current level set to 0, as a play scene entered without
// the menu has it), lets the hand-over pass and empties the journals.
class MissionTest : public PlayTest {
  protected:
    // Level 0 is loaded as level 1 and the number overwritten only after Driving has run its 3.5
    // seconds, so the scene starts up with 1 and later reads see 0. For other levels the
    // assignment repeats what Load has set.
    void Arrive(int level) {
        Driving(level == kLevelOutsideTheRange ? 1 : level);
        game::Levels::levelnum() = level;
    }
    bool DoorsOpen() const {
        return Find("Bus/Doors/Door1").GetComponent<engine::Animator>()->GetBool("Buss");
    }
};

bool In(int level, std::initializer_list<int> levels) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Tries seven stops at levels 0 to 20, 147 runs, each on a freshly loaded scene. The 20 seconds
// outlast the latest release (16) and completion (11) in the timeline test below.
TEST_F(MissionTest, WhichStopsCompleteTheLevelAndWhichReleaseTheBus) {
    struct Stop {
        const char* zone;
        bool (*completes)(int level);
    };
    // Level 0 is in none of the lists, so Pick and Drop, which negate theirs, complete there,
    // while DropPair and DropAll do not. Pick releases the bus at 11, which is listed, and
    // completes at 12.
    const Stop stops[] = {
        {"Pick",
         [](int n) {
             return !In(n, {1, 7, 9, 11, 17, 19});
         }},
        {"Drop",
         [](int n) {
             return !In(n, {10, 20});
         }},
        {"PickPair", [](int) { return false; }},
        {"DropPair",
         [](int n) {
             return In(n, {5, 13});
         }},
        {"PickAll", [](int) { return false; }},
        {"DropAll",
         [](int n) {
             return In(n, {7, 17});
         }},
        {"Park", [](int) { return true; }},
    };
    for (const Stop& stop : stops) {
        for (int level = 0; level <= 20; ++level) {
            Arrive(level);
            Enter(stop.zone);
            RunSeconds(20);
            const bool completes = stop.completes(level);
            EXPECT_EQ(outcome(), completes ? LevelEnd::complete : LevelEnd::open)
                << stop.zone << " at " << level;
            // Completion and release exclude each other: a stop that ends the level keeps the bus
            // held, and one that leaves it open must have let go by now.
            EXPECT_EQ(BusHeld(), completes) << stop.zone << " at " << level << ": held until released";
        }
    }
}

TEST_F(MissionTest, EachStopRoutineKeepsItsTimeline) {
    // Seconds of game time after arrival; -1: never within 25 s.
    struct Case {
        const char* zone;
        int level;
        double released, doorsClosed, dropSound, metroSound, completed;
    };
    // The first row reads: at Pick on level 11 the bus is released after 11 s, the doors close and
    // the drop sound plays at 19 s, the metro sound stays silent and the level stays open.
    const Case cases[] = {
        {"Pick", 11, 11, 19, 19, -1, -1},    {"Pick", 12, -1, -1, -1, -1, 11},
        {"Drop", 10, 10, 16, -1, 10, -1},    {"Drop", 3, -1, -1, -1, -1, 10},
        {"PickPair", 8, 9, 23, 18, -1, -1},  {"PickPair", 9, 9, -1, -1, -1, -1},
        {"DropPair", 8, 12, 17, -1, -1, -1}, {"DropPair", 6, 11, -1, -1, 11, -1},
        {"DropPair", 5, -1, -1, -1, -1, 11}, {"PickAll", 2, 16, 22, 22, -1, -1},
        {"DropAll", 1, 11, 17, -1, 11, -1},  {"DropAll", 7, -1, -1, -1, -1, 11},
        {"Park", 4, -1, -1, -1, -1, 0},
    };
    for (const Case& c : cases) {
        Arrive(c.level);
        const double arrival = engine::Time::time();
        Enter(c.zone);
        EXPECT_TRUE(BusHeld());
        EXPECT_EQ(DoorsOpen(), std::string_view(c.zone) != "Park");
        // Park completes inside Enter, before a frame has run, so its time of 0 has to be taken
        // here; the loop sees only what happens later.
        double released = -1, closed = -1, completed = outcome() == LevelEnd::complete ? 0 : -1;
        bool wasOpen = DoorsOpen();
        for (int frame = 0; frame < 25 * 60; ++frame) {
            harness.RunFrames(1);
            const double at = engine::Time::time() - arrival;
            if (released < 0 && !BusHeld()) released = at;
            // Counts only a change from open to closed, so Park, whose doors are shut on entry, is
            // not recorded as closing in the first frame.
            if (closed < 0 && wasOpen && !DoorsOpen()) closed = at;
            if (completed < 0 && outcome() == LevelEnd::complete) completed = at;
            wasOpen = DoorsOpen();
        }
        // A negative expectation accepts only an event that never came. Otherwise the time may be
        // off by less than 0.05 s, three frames at 60 a second, and a missing event (-1) fails
        // even against 0.
        const auto near = [](double actual, double expected) {
            return expected < 0 ? actual < 0 : std::abs(actual - expected) < 0.05;
        };
        const std::string name = std::string(c.zone) + " at level " + std::to_string(c.level);
        EXPECT_PRED2(near, released, c.released) << name << ": released";
        EXPECT_PRED2(near, closed, c.doorsClosed) << name << ": doors closed";
        EXPECT_PRED2(near, PlayedAt("drop", arrival).value_or(-1), c.dropSound) << name << ": drop sound";
        EXPECT_PRED2(near, PlayedAt("metrostation", arrival).value_or(-1), c.metroSound)
            << name << ": metro sound";
        EXPECT_PRED2(near, completed, c.completed) << name << ": completed";
    }
}

TEST_F(MissionTest, PickUpsWalkThePassengersInFromTheirStartWaypoints) {
    struct Case {
        const char* zone;
        std::vector<int> passengers;
        std::vector<int> startPoints;
        const char* sound;
    };
    // The passenger and start-point lists run in parallel: in PickAll, P3 is at index 2 and so
    // starts from waypoint 7.
    for (const Case& c : {Case{"Pick", {1, 2}, {9, 7}, "pick"}, Case{"PickPair", {3, 4}, {7, 6}, "pick"},
                          Case{"PickAll", {1, 2, 3, 4}, {9, 7, 7, 6}, "pick"}}) {
        Arrive(2);
        // Held from before the entry, because the Ref is expected to test false one frame later,
        // when the zone is gone.
        const engine::Ref<engine::GameObject> zone = Find(std::string("Zones/") + c.zone);
        Enter(c.zone);
        harness.RunFrames(1);
        EXPECT_FALSE(zone) << "a pick-up zone fires once";
        EXPECT_TRUE(PlayedAt(c.sound).has_value());
        for (int i = 1; i <= 4; ++i) {
            const std::string figure = "Figures/P" + std::to_string(i);
            const auto at = std::find(c.passengers.begin(), c.passengers.end(), i);
            // The figure's first PathFollower is the walk in and its second the walk out, so these
            // tests depend on the order of the components.
            auto* walkIn = Find(figure).GetComponents<engine::PathFollower>()[0];
            if (at == c.passengers.end()) {
                EXPECT_FALSE(walkIn->enabled()) << c.zone << " " << figure;
                continue;
            }
            EXPECT_TRUE(Shown(figure));
            EXPECT_TRUE(Find(figure).GetComponent<engine::Animator>()->GetBool("walk"));
            EXPECT_TRUE(walkIn->enabled() && walkIn->reverse && walkIn->moveToPath && walkIn->onStart);
            EXPECT_EQ(walkIn->startPoint, c.startPoints[static_cast<std::size_t>(at - c.passengers.begin())]);
            EXPECT_TRUE(walkIn->isMoving()) << "the follower walks from its next frame";
        }
        for (const char* camera : {"Cameras/camrotation1", "Cameras/camrotation2", "Cameras/camrotation3"})
            EXPECT_TRUE(Shown(camera));
        for (const char* boarding : {"Bus/Boarding1", "Bus/Boarding2", "Bus/Boarding3", "Bus/Boarding4"})
            EXPECT_TRUE(Shown(boarding));
    }
}

TEST_F(MissionTest, AtLevelsFourAndFourteenThePickUpSoundsLittle) {
    // Level 5 is the contrast case with the ordinary sound. Arrive clears the audio journal, so a
    // sound from one level cannot count for the next.
    for (const int level : {4, 14, 5}) {
        Arrive(level);
        Enter("Pick");
        EXPECT_EQ(PlayedAt("picklittle").has_value(), level != 5) << level;
        EXPECT_EQ(PlayedAt("pick").has_value(), level == 5) << level;
    }
}

TEST_F(MissionTest, DropOffsStageTheStandingPassengersAndSwitchTheirZoneOff) {
    Arrive(1);
    Enter("Drop");
    EXPECT_TRUE(Get<game::Standingpasenger>("Zones/Drop").enabled());
    EXPECT_FALSE(Get<engine::BoxCollider>("Zones/Drop").enabled()) << "a second entry cannot fire";
    EXPECT_TRUE(Shown("Cameras/endcam"));
    EXPECT_FALSE(Shown("Bus/Boarding1"));
    RunSeconds(3.1);
    auto* walkOut = Find("Figures/P1").GetComponents<engine::PathFollower>()[1];
    EXPECT_TRUE(walkOut->enabled());
    EXPECT_TRUE(Find("Figures/P1").GetComponent<engine::Animator>()->GetBool("walk"));
    EXPECT_FALSE(Shown("Bus/Seated/sitp1"));
    RunSeconds(7);
    EXPECT_FALSE(walkOut->enabled()) << "the walk-out stops 10 s after arrival";
}

TEST_F(MissionTest, AnyOtherTagOnlyHidesTheReviveButton) {
    Arrive(1);
    // Switched on first, so that finding it hidden shows the entry did it.
    Find("Canvas/Revive").SetActive(true);
    Enter("Other");
    EXPECT_FALSE(Shown("Canvas/Revive"));
    EXPECT_FALSE(BusHeld());
    RunSeconds(20);
    EXPECT_EQ(outcome(), LevelEnd::open);
    EXPECT_TRUE(engine::AudioJournal::Entries().empty());
}

TEST_F(MissionTest, RoutinesStandStillAtTimeScaleZero) {
    Arrive(1);
    Enter("Pick");
    engine::Time::SetTimeScale(0);
    // Pick needs about 11 s to release the bus. Had its wait run on during these 30 s, the bus
    // would be free already; as it stood still, the 11.1 s at normal speed are needed in full.
    RunSeconds(30);
    EXPECT_TRUE(BusHeld());
    engine::Time::SetTimeScale(1);
    RunSeconds(11.1);
    EXPECT_FALSE(BusHeld());
}

}  // namespace
}  // namespace game_test
