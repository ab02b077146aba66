// The passengers' staging on the fixture level: the crowd that leaves, the standing figures of a
// drop-off, the boarding zones' camera sequence, and sitting down at the end of the walk-in path.
#include "game/passengers.h"
#include "platform/core/math/quaternion.h"
#include "platform/physics/primitive_colliders.h"
#include "tests/game/play_fixture.h"

namespace game_test {
namespace {

class PassengersTest : public PlayTest {
  protected:
    // A figure tagged `tag` reaches the boarding zone at `zone` (below "Level/Bus/").
    void Reach(std::string_view zone, const char* tag) {
        // Calls OnTriggerEnter on each script of the zone directly, so no physics step is needed.
        // The scripts get a new figure's collider and can tell the passenger by its tag.
        engine::GameObject& figure = engine::GameObject::Create(tag);
        figure.SetTag(tag);
        engine::Collider& collider = figure.AddComponent<engine::BoxCollider>();
        for (auto* script : Find("Bus/" + std::string(zone)).GetComponents<engine::MonoBehaviour>())
            script->OnTriggerEnter(collider);
    }
};

TEST_F(PassengersTest, TheCrowdLeavesTenSecondsAfterTheSceneStarts) {
    Play(1);
    // The checks at 9.9 s and 10.1 s bracket the ten-second mark.
    RunSeconds(9.9);
    for (const char* c : {"Crowd/C1", "Crowd/C2", "Crowd/C3", "Crowd/C4"}) EXPECT_TRUE(Shown(c));
    RunSeconds(0.2);
    for (const char* c : {"Crowd/C1", "Crowd/C2", "Crowd/C3", "Crowd/C4"}) EXPECT_FALSE(Shown(c));
}

TEST_F(PassengersTest, StandingFiguresTakeOverElevenSecondsAfterTheirZoneIsEnabled) {
    struct Case {
        const char* zone;
        std::vector<int> figures;
    };
    for (const Case& c : {Case{"DropPair", {3, 4}}, Case{"DropAll", {1, 2, 3, 4}}}) {
        Play(1);
        RunSeconds(20);  // long after the scene started: the wait counts from the enabling
        Find("Zones/" + std::string(c.zone)).GetComponent<engine::MonoBehaviour>()->SetEnabled(true);
        // Counted from the enabling, the checks fall at 1.1 s, 10.9 s and 11.1 s, so the standing
        // figures must appear within the last 0.2 s.
        RunSeconds(1.1);
        EXPECT_FALSE(Shown("Zones/" + std::string(c.zone) + "/Part")) << c.zone;
        RunSeconds(9.8);
        EXPECT_FALSE(Shown("Standing/S" + std::to_string(c.figures[0]))) << c.zone;
        RunSeconds(0.2);
        for (const int k : c.figures) {
            EXPECT_TRUE(Shown("Standing/S" + std::to_string(k))) << c.zone << " " << k;
            EXPECT_FALSE(Shown("Figures/P" + std::to_string(k))) << c.zone << " " << k;
        }
    }
}

TEST_F(PassengersTest, TheFirstOfAPairBoardsWithTheEndCameraEachTimeTheSecondShowsTheFrontCamera) {
    struct Case {
        const char* zone;
        const char* first;
        const char* second;
        int firstFigure;
    };
    for (const Case c : {Case{"Boarding1", "p1", "p2", 1}, Case{"Boarding2", "p3", "p4", 3}}) {
        Play(1);
        const std::string walker = "Figures/P" + std::to_string(c.firstFigure);
        const std::string seated = "Bus/Seated/sitp" + std::to_string(c.firstFigure);
        Find("Bus/" + std::string(c.zone)).SetActive(true);
        Reach(c.zone, c.second);
        EXPECT_TRUE(Shown("Cameras/frontcam"));
        RunSeconds(5);
        EXPECT_TRUE(Shown("Cameras/frontcam")) << "until a sequence of the first hides it";

        // Two entries of the first: each shows the end camera 1 s after it and hides both 0.5 s later.
        for (int entry = 0; entry < 2; ++entry) {
            // The previous entry's sequence hid the front camera, so it is switched on again;
            // otherwise the check that this entry hides it would prove nothing.
            Find("Cameras/frontcam").SetActive(true);
            Reach(c.zone, c.first);
            EXPECT_FALSE(Shown(walker));
            EXPECT_TRUE(Shown(seated));
            // The checks fall 0.9, 1.1 and 1.6 s after the entry: either side of the end camera's
            // start at 1 s, and after both cameras go off at 1.5 s. The second pass shows that the
            // sequence can run again.
            RunSeconds(0.9);
            EXPECT_FALSE(Shown("Cameras/endcam")) << c.zone << " entry " << entry;
            RunSeconds(0.2);
            EXPECT_TRUE(Shown("Cameras/endcam")) << c.zone << " entry " << entry;
            EXPECT_TRUE(Shown("Cameras/frontcam")) << c.zone << " entry " << entry;
            RunSeconds(0.5);
            EXPECT_FALSE(Shown("Cameras/endcam")) << c.zone << " entry " << entry;
            EXPECT_FALSE(Shown("Cameras/frontcam")) << c.zone << " entry " << entry;
        }
    }
}

TEST_F(PassengersTest, AWalkerSitsDownAtTheEndOfItsPath) {
    Play(3);  // no seated passengers at the start
    RunSeconds(3.5);
    // Turned to 90 degrees first, 120 away from the expected -30, so the check cannot pass on the
    // pose the figure already had.
    Find("Figures/P1").transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // Calls the end-of-path handler directly, without walking the figure; one call has to seat
    // both P1 and P2.
    Get<game::Waypointend>("Bus/Seat").Waypoint();
    // Compares by angle, since q and -q are the same rotation and float rounding would upset an
    // exact match.
    EXPECT_LT(engine::Quaternion::Angle(Find("Figures/P1").transform().rotation(),
                                        engine::Quaternion::Euler(0, -30, 0)),
              0.01f);
    EXPECT_FALSE(Find("Figures/P2").GetComponent<engine::Animator>()->GetBool("walk"));
    // Looks 0.25 s and 0.35 s after the call, so the seated figures have to appear within that
    // tenth of a second.
    RunSeconds(0.25);
    EXPECT_FALSE(Shown("Bus/Seated/sitp1"));
    RunSeconds(0.1);
    EXPECT_TRUE(Shown("Bus/Seated/sitp1"));
    EXPECT_TRUE(Shown("Bus/Seated/sitp2"));
    EXPECT_FALSE(Shown("Figures/P1"));
    EXPECT_FALSE(Shown("Figures/P2"));
}

TEST_F(PassengersTest, PassengersPickedUpWalkInAndSit) {
    Play(3);
    RunSeconds(3.5);
    Enter("Pick");
    // Here the walk itself has to trigger the seating: P1 is still on show 1 s after the entry and
    // seated by 9 s, ahead of the 11 s at which Pick ends its stop in the mission timeline.
    RunSeconds(1);
    EXPECT_TRUE(Shown("Figures/P1"));
    EXPECT_FALSE(Shown("Bus/Seated/sitp1"));
    RunSeconds(8);
    EXPECT_FALSE(Shown("Figures/P1")) << "the walk-in path's last waypoint seats the pair";
    EXPECT_TRUE(Shown("Bus/Seated/sitp1"));
    EXPECT_TRUE(Shown("Bus/Seated/sitp2"));
}

}  // namespace
}  // namespace game_test
