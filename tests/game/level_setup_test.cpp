// The level set-up on the fixture level: the placement table over every level, the colour parts,
// traffic and ambience, the 3 s before the hand-over, and the levels a play scene refuses.
#include <array>
#include <optional>

#include "platform/audio/audio_journal.h"
#include "platform/core/math/quaternion.h"
#include "platform/prefs/player_prefs.h"
#include "tests/game/play_fixture.h"
#include "vehicle/veh_car_controller.h"

namespace game_test {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Where a placement puts an object: the pose of a reference object of the fixture, a literal spot
// with a yaw, or nowhere new.
struct Spot {
    // A path here wins over position and yaw. It is looked up in the loaded scene when ExpectAt
    // runs, not when the table is built.
    const char* copyOf = nullptr;
    Vector3 position;
    float yaw = 0.0f;
    // When false, the other fields are ignored and the object must keep the pose it had on
    // loading.
    bool moved = true;
};
Spot Copy(const char* path) {
    return {path, {}, 0.0f, true};
}
Spot At(float x, float y, float z, float yaw) {
    return {nullptr, {x, y, z}, yaw, true};
}
// Constants of one file are initialised from top to bottom, so this one and the shared spots must
// stay above the arrays and the table that copy them.
const Spot kStays{nullptr, {}, 0.0f, false};

// What one level must look like after set-up. Index 0 of passengers is Figures/P1 and index 0 of
// seated is sitp1. The two arrays are independent: level 12 moves no figure and yet shows the
// first two seated ones.
struct Layout {
    int level;
    Spot bus;
    std::array<Spot, 4> passengers;
    std::array<bool, 4> seated;
    bool traffic;
};

// As the country and city scenes lay their levels out.
const Spot kBus479 = At(985.24f, -28.77f, 553.22f, 59.596f);
// Levels 8 and 10 share this spot. A yaw of -359.929 faces the same way as 0.071, nearly straight
// along the axis.
const Spot kBus810 = At(1481.46f, -28.67f, 957.48f, -359.929f);
const Spot kBusCity = At(901.12f, -29.44f, 2165.05f, -0.199f);
const Spot kP3Level479 = At(1067, -28.94212f, 724.86f, 56.978f);
const Spot kP4Level479 = At(1066.53f, -28.94211f, 726, 63.045f);
const Spot kP3City = At(811.22f, -29.553f, 2131.396f, 0);
const Spot kP4City = At(809.163f, -29.543f, 2131.495f, 0);
// For levels 7 and 9. Passengers 3 and 4 stand where level 4 puts them too, so a change to those
// two spots reaches three levels.
const std::array<Spot, 4> kLevel79{At(1388.45f, -28.93f, 838.772f, 233.005f),
                                   At(1386.884f, -28.93f, 840.135f, 225.166f), kP3Level479, kP4Level479};
const std::array<Spot, 4> kLevel810{
    At(1349.79f, -28.951f, 1069.66f, 0), At(1347.387f, -28.9489f, 1069.64f, 0),
    At(1348.61f, -28.955f, 1069.74f, 0), At(1346.263f, -28.941f, 1069.839f, 0)};
const std::array<Spot, 4> kLevel1719{At(769.25f, -29.561f, 2338.781f, 90),
                                     At(769.255f, -29.564f, 2336.34f, 90), kP3City, kP4City};
const std::array<Spot, 4> kLevel1820{
    At(933.76f, -29.572f, 2280.51f, 180), At(932.952f, -29.571f, 2280.527f, 180),
    At(931.38f, -29.572f, 2280.48f, 180), At(930.51f, -29.567f, 2280.51f, 180)};
const std::array<Spot, 4> kNoneMoved{kStays, kStays, kStays, kStays};

// One row per level, in the field order of Layout. The LevelPos names count from 0, so level 1
// copies LevelPos0 and level 5 copies LevelPos4. Traffic is off for levels 1 to 3 and on from
// level 4.
const Layout kLayouts[] = {
    {1,
     Copy("Spots/LevelPos0"),
     {Copy("Spots/Level01P1"), Copy("Spots/Level01P2"), kStays, kStays},
     {1, 1, 0, 0},
     false},
    {2,
     Copy("Spots/LevelPos1"),
     {At(1054.29f, -28.94212f, 741.116f, 56.978f), At(1053.815f, -28.94211f, 742.251f, 63.045f), kStays,
      kStays},
     {1, 1, 0, 0},
     false},
    {3, Copy("Spots/LevelPos2"), kNoneMoved, {0, 0, 0, 0}, false},
    {4,
     kBus479,
     {At(1386.68f, -28.945f, 839.61f, 230.016f), At(1387.7f, -28.95f, 838.51f, -134.673f), kP3Level479,
      kP4Level479},
     {0, 0, 0, 0},
     true},
    {5,
     Copy("Spots/LevelPos4"),
     {kStays, kStays, Copy("Spots/Level05P1"), Copy("Spots/Level05P2")},
     {0, 0, 1, 1},
     true},
    {6,
     At(616.86f, -28.8f, 157.7f, -270.064f),
     {kStays, kStays, At(759.88f, -29.01f, 164.5f, 174.883f), At(761.39f, -29.01f, 164.11f, 173.115f)},
     {0, 0, 0, 0},
     true},
    {7, kBus479, kLevel79, {0, 0, 0, 0}, true},
    {8, kBus810, kLevel810, {0, 0, 0, 0}, true},
    {9, kBus479, kLevel79, {0, 0, 0, 0}, true},
    {10, kBus810, kLevel810, {0, 0, 0, 0}, true},
    {11,
     kBusCity,
     {At(933.318f, -29.562f, 2280.42f, 180), At(930.918f, -29.562f, 2280.4f, 180), kStays, kStays},
     {0, 0, 0, 0},
     true},
    {12, At(1476.61f, -29.57f, 2257.59f, -90), kNoneMoved, {1, 1, 0, 0}, true},
    {13, kBusCity, {kStays, kStays, kP3City, kP4City}, {0, 0, 0, 0}, true},
    {14,
     kBusCity,
     {At(769.252f, -29.479f, 2611.93f, 90), At(769.26f, -29.49f, 2614.41f, 90), kP3City, kP4City},
     {0, 0, 0, 0},
     true},
    {15, At(774.0867f, -29.58f, 2327.91f, 0), kNoneMoved, {1, 1, 1, 1}, true},
    {16,
     kBusCity,
     {kStays, kStays, At(930.85f, -29.49f, 2280.444f, 180), At(933.338f, -29.49f, 2280.444f, 180)},
     {0, 0, 0, 0},
     true},
    {17, kBusCity, kLevel1719, {0, 0, 0, 0}, true},
    {18, kBusCity, kLevel1820, {0, 0, 0, 0}, true},
    {19, kBusCity, kLevel1719, {0, 0, 0, 0}, true},
    {20, kBusCity, kLevel1820, {0, 0, 0, 0}, true},
};

class LevelSetupTest : public PlayTest {
  protected:
    // Holds values, not references, so a pose read before the set-up can still be compared after
    // the object has moved.
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    Pose PoseOf(std::string_view path) const {
        const engine::Transform& t = Find(path).transform();
        return {t.position(), t.rotation()};
    }
    // Where `spot` says the object at `path` goes, given its pose in the scene as loaded.
    void ExpectAt(std::string_view path, const Spot& spot, const Pose& loaded, float tolerance,
                  const std::string& what) const {
        // moved is asked first, so kStays never reaches the other two branches. `loaded` counts
        // only for an object that stays, which is why the bus and the camera rig can pass an empty
        // pose.
        const Pose expected = !spot.moved   ? loaded
                              : spot.copyOf ? PoseOf(spot.copyOf)
                                            : Pose{spot.position, Quaternion::Euler(0, spot.yaw, 0)};
        const Pose actual = PoseOf(path);
        // Position is compared by distance and rotation by the angle between the two, so a yaw
        // written as -90 or as 270 is the same to this check. The tolerance covers the position
        // only; the angle has a fixed limit of 0.05.
        EXPECT_LT((actual.position - expected.position).magnitude(), tolerance) << what;
        EXPECT_LT(Quaternion::Angle(actual.rotation, expected.rotation), 0.05f) << what;
    }
    bool CarSteers() const { return Get<vehicle::VehCarController>("Bus").steeringWheelControl; }
};

TEST_F(LevelSetupTest, EachLevelPlacesTheBusTheCameraRigAndThePassengers) {
    constexpr std::array<const char*, 4> kFigures{"Figures/P1", "Figures/P2", "Figures/P3", "Figures/P4"};
    for (const Layout& layout : kLayouts) {
        // Level 10 is the last one in "gameplay"; level 11 is the first in "gameplay1".
        Load(layout.level, layout.level <= 10 ? "gameplay" : "gameplay1");
        std::array<Pose, 4> loaded;
        // The poses must be read between the load and the first frame. That frame runs the set-up,
        // and afterwards a figure that was wrongly moved would be compared with its own new place.
        for (std::size_t i = 0; i < 4; ++i) loaded[i] = PoseOf(kFigures[i]);
        harness.RunFrames(1);
        const std::string level = "level " + std::to_string(layout.level);
        // The bus may be up to 0.02 off its spot. The camera rig is held to the same spot as the
        // bus, but to within 0.001.
        ExpectAt("Bus", layout.bus, {}, 0.02f, level + ": bus");
        ExpectAt("Cameras/vehcam", layout.bus, {}, 1e-3f, level + ": camera rig");
        for (std::size_t i = 0; i < 4; ++i) {
            ExpectAt(kFigures[i], layout.passengers[i], loaded[i], 1e-3f,
                     level + ": passenger " + std::to_string(i + 1));
            EXPECT_EQ(Shown("Bus/Seated/sitp" + std::to_string(i + 1)), layout.seated[i])
                << level << ": seated " << i + 1;
        }
        EXPECT_EQ(Shown("Traffic"), layout.traffic) << level;
        // All twenty level objects are checked, so one left on beside the right one fails as well.
        for (int n = 1; n <= 20; ++n)
            EXPECT_EQ(Shown("Levels/Level" + std::to_string(n)), n == layout.level) << level;
        EXPECT_TRUE(Shown("Bus"));
        EXPECT_TRUE(harness.log().Contains("Levels.levelnum\xEF\xBC\x9A" + std::to_string(layout.level)));
        EXPECT_TRUE(Played(layout.level <= 10 ? "offraod" : "city")) << level;
        EXPECT_FALSE(Played(layout.level <= 10 ? "city" : "offraod")) << level;
        // The journal outlives the scene load. Without this, level 11 would still find the
        // "offraod" played for level 10 and fail the check that it is absent.
        engine::AudioJournal::Clear();
    }
}

TEST_F(LevelSetupTest, ALevelOutsideOneToTwentyPlacesNothingButShowsTheBus) {
    Play(1);
    const Pose bus = PoseOf("Bus");
    // Hidden by hand, so that finding it shown below proves that levelmanage() itself switched it
    // on.
    Find("Bus").SetActive(false);
    for (const int level : {0, 21}) {
        // The number is changed after a valid start and levelmanage() is called directly. A scene
        // started with 0 or 21 would go to "Main" before the placement could be seen.
        game::Levels::levelnum() = level;
        Get<game::levelmanger>("Manager").levelmanage();
        EXPECT_TRUE(Shown("Bus"));
        EXPECT_LT((PoseOf("Bus").position - bus.position).magnitude(), 1e-3f);
    }
}

TEST_F(LevelSetupTest, TheBusWearsTheStoredColour) {
    struct Case {
        int stored;                 // 0: never stored
        std::array<bool, 3> shown;  // red, blue, white
    };
    // Numbers 1 to 3 show one colour each. Any other number tried here, 4 or -1, gives the same
    // look as an empty store: all three colours stay on.
    for (const Case c : {Case{0, {1, 1, 1}}, Case{1, {1, 0, 0}}, Case{2, {0, 1, 0}}, Case{3, {0, 0, 1}},
                         Case{4, {1, 1, 1}}, Case{-1, {1, 1, 1}}}) {
        // The cases share one store, so each starts by emptying it; the case that stores nothing
        // depends on the key being absent.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored != 0) engine::PlayerPrefs::SetInt("color", c.stored);
        Play(1);
        const std::array<const char*, 3> colours{"red", "blue", "white"};
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const std::string part = std::string("Bus/Colours/") + colours[i];
            EXPECT_EQ(Shown(part), c.shown[i]) << c.stored << " " << part;
            // Each colour is a pair of objects, such as "red" and "red2", which must switch
            // together.
            EXPECT_EQ(Shown(part + "2"), c.shown[i]) << c.stored << " " << part << "2";
        }
    }
}

TEST_F(LevelSetupTest, SteeringStaysOffForThreeSecondsThenTheControlsAreHandedOver) {
    // Levels 2 and 12 must play "station", 5 and 15 "drop", and level 1 neither, so both the sound
    // and its absence are covered.
    for (const int level : {2, 12, 5, 15, 1}) {
        PlayLevel(level);
        // Drops what the start has played, so the checks at the end see only sounds from the wait
        // and the hand-over.
        engine::AudioJournal::Clear();
        EXPECT_FALSE(CarSteers());
        EXPECT_TRUE(Shown("Cameras/startcam"));
        EXPECT_FALSE(Shown("Cameras/vehcam"));
        EXPECT_FALSE(Shown("Canvas/HUD/control"));
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        // The two runs close in on the 3 s: at 2.9 s steering is still off, and at 3.1 s it is on.
        RunSeconds(2.9);
        EXPECT_FALSE(CarSteers()) << level;
        RunSeconds(0.2);
        EXPECT_TRUE(CarSteers()) << level;
        EXPECT_FALSE(Shown("Cameras/startcam"));
        EXPECT_TRUE(Shown("Cameras/vehcam"));
        EXPECT_TRUE(Shown("Canvas/HUD/control"));
        EXPECT_EQ(Played("station"), level == 2 || level == 12) << level;
        EXPECT_EQ(Played("drop"), level == 5 || level == 15) << level;
    }
}

TEST_F(LevelSetupTest, APlaySceneRefusesLevelsItDoesNotHoldAndSendsThePlayerToMain) {
    struct Case {
        int level;
        const char* scene;
    };
    // 0, 21 and -3 are no levels at all, while 11 and 10 are real ones asked of the wrong scene.
    // Both kinds must be refused in the same way.
    for (const Case c : {Case{0, "gameplay"}, Case{21, "gameplay"}, Case{11, "gameplay"},
                         Case{-3, "gameplay1"}, Case{10, "gameplay1"}, Case{21, "gameplay1"}}) {
        Load(c.level, c.scene);
        // Cleared after the load and before the first frame, so everything found below comes from
        // the frame that refuses the level.
        harness.log().Clear();
        engine::AudioJournal::Clear();
        harness.RunFrames(1);
        EXPECT_TRUE(harness.log().Contains(engine::LogType::Error, "levelmanger"))
            << c.level << " in " << c.scene;
        EXPECT_FALSE(harness.log().Contains("Levels.levelnum")) << "nothing is set up";
        EXPECT_FALSE(Played("offraod") || Played("city"));
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main") << c.level << " in " << c.scene;
        EXPECT_EQ(harness.log().Count(engine::LogType::Exception), 0u);
    }
}

TEST_F(LevelSetupTest, APlaySceneHoldsTheLevelsItsDataNames) {
    Load(15);
    // The range must be widened before the first frame, when the start compares the level with it.
    // With the scene's own range "gameplay" refuses level 11, so level 15 showing up proves that
    // these two fields decide, not the scene's name.
    Get<game::levelmanger>("Manager").firstLevel = 1;
    Get<game::levelmanger>("Manager").lastLevel = 20;
    harness.RunFrames(1);
    EXPECT_TRUE(Shown("Levels/Level15"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "gameplay");
}

}  // namespace
}  // namespace game_test
