// The controller's chassis and damage side: the flip reset, dents and their repair, sparks, and
// the dashboard; and the sounds, exhaust and lights following the bus's state.

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/anim/light.h"
#include "platform/anim/mesh.h"
#include "platform/anim/mesh_filter.h"
#include "platform/anim/particle_system.h"
#include "platform/physics/collision.h"
#include "tests/vehicle/bus_fixture.h"
#include "tests/vehicle/case_name.h"
#include "vehicle/veh_dashboard_inputs.h"

namespace vehicle_test {
namespace {

using engine::Quaternion;
using engine::Vector3;
using vehicle_test::PrintTo;

// Puts a bus on the ground, lets simulated time pass with RunFrames or RunSeconds, and reads the
// outcome from the controller's fields and from the components hung on the bus. The flip,
// dashboard and headlight tests share this fixture, which adds just the ground, so they build
// their own buses. DamageTest keeps one bus with a known mesh and hands its collisions straight to
// the controller, without waiting for physics to produce them. The effects test runs one body over
// a table of states. Parts such as meshes, emitters and lights are attached before the frames that
// are to use them.
class FlipResetTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        Ground();
    }
};

TEST_F(FlipResetTest, ABusOnItsSideIsSetUprightAndLiftedAfterThreeSeconds) {
    TestBus bus = MakeBus({0, 1.3f, 0});
    bus.root->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    RunSeconds(2.9f);
    EXPECT_LT(bus.root->transform().up().y, 0.2f);
    // Taken just before the reset is due, so the lift is measured from where the bus really lies
    // and not from its spawn height.
    const float lying = bus.root->transform().position().y;
    RunSeconds(0.2f);
    EXPECT_GT(bus.root->transform().up().y, 0.99f);
    EXPECT_GT(bus.root->transform().position().y, lying + 2.5f);
    // The timer starts over with the reset: 3.1 s have passed, so a timer that kept counting would
    // read about 3.1 here.
    EXPECT_LT(bus.car().resetTime, 0.2f);
}

// Both buses are tilted for 4 s, longer than the three-second wait, so just the condition under
// test can hold the reset back.
TEST_F(FlipResetTest, NoResetWhileMovingAtFiveOrFasterOrWhileKinematic) {
    TestBus moving = MakeBus({0, 50, 0});
    moving.root->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    // Without gravity the bus neither falls nor lands, so it keeps its tilt and its speed for the
    // whole run.
    moving.body->SetUseGravity(false);
    moving.body->SetVelocity({0, 0, 2.0f});  // 6 speed units
    TestBus held = MakeBus({20, 50, 0});
    held.root->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    held.body->SetIsKinematic(true);
    RunSeconds(4.0f);
    EXPECT_LT(moving.root->transform().up().y, 0.2f);
    // Exactly zero: the time spent tilted is not even counted while the bus moves this fast.
    EXPECT_EQ(moving.car().resetTime, 0.0f);
    EXPECT_LT(held.root->transform().up().y, 0.2f);
}

// A bus whose front face is a deformable 5 x 5 grid of vertices (z = 5, 0.25 m apart), with five
// spark emitters, hit by hand-made collisions.
class DamageTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        Ground();
        bus_ = MakeBus({0, 0.05f, 0});
        engine::GameObject& face = Child(*bus_.root, "Face", {0, 1.4f, 0});
        auto mesh = std::make_unique<engine::Mesh>("Face");
        std::vector<Vector3> vertices;
        // x is the outer loop, so vertex (x, y) has index (x + 2) * 5 + (y + 2); the centre (0, 0)
        // is 2 * 5 + 2 = 12.
        for (int x = -2; x <= 2; ++x) {
            for (int y = -2; y <= 2; ++y) vertices.push_back({x * 0.25f, y * 0.25f, 5.0f});
        }
        mesh->SetVertices(vertices);
        face.AddComponent<engine::MeshFilter>().SetMesh(std::move(mesh));
        // A plain pointer into the bus's child object; it does not own the filter and is valid as
        // long as that object lives.
        filter_ = face.GetComponent<engine::MeshFilter>().get();

        engine::GameObject& sparks = engine::GameObject::Create("Sparks");
        // A spark that played by itself would count as busy, and the spark test needs them idle
        // before its first hit.
        sparks.AddComponent<engine::ParticleSystem>().main().playOnAwake = false;
        bus_.car().contactSparkle = sparks;
        RunFrames(1);
        bus_.car().randomizeVertices = 0.0f;  // exact dents
    }

    // At the face's centre vertex unless told otherwise.
    void Hit(Vector3 relativeVelocity, Vector3 normal, std::optional<Vector3> point = {}) {
        // Goes through the face's transform because the contact point is in world space and the
        // bus has settled on its springs.
        const Vector3 at = point.value_or(filter_->transform().TransformPoint({0, 0, 5.0f}));
        engine::ContactPoint contact{at, normal, 0.0f, {}, {}};
        engine::Collision collision({}, relativeVelocity, {}, {contact});
        // The dent is made inside this call, so a test can measure it without running a frame.
        bus_.car().OnCollisionEnter(collision);
    }
    // The largest distance of a vertex from its place before any damage.
    float Dent() const {
        const auto& now = filter_->mesh()->vertices();
        // The face is the one deformable mesh, hence entry 0. Both vertex lists are in the mesh's
        // own space, so movement of the bus does not show up as a dent.
        const auto& before = bus_.car().undamagedMeshData.at(0);
        float most = 0.0f;
        for (std::size_t i = 0; i < now.size(); ++i) most = std::max(most, (now[i] - before[i]).magnitude());
        return most;
    }

    TestBus bus_;
    engine::MeshFilter* filter_ = nullptr;
};

TEST_F(DamageTest, AHeadOnImpactDentsAndAGlancingOrVerticalOneDoesNot) {
    ASSERT_EQ(bus_.car().deformableMeshFilters->size(), 1u);  // the wheel models carry no meshes here
    Hit({0, 0, -10}, {1, 0, 0});                              // along the body: cos 0
    Hit({0, -10, 0}, {0, 1, 0});                              // from above: the impact counts for nothing
    Hit({0, 0, -4.9f}, {0, 0, -1});                           // under the minimum force
    EXPECT_EQ(Dent(), 0.0f);
    EXPECT_TRUE(bus_.car().sleep);

    // Velocity and normal are parallel, so the full impact of 10 counts and the centre moves 10 /
    // 50 = 0.2 m.
    Hit({0, 0, -10}, {0, 0, -1});
    EXPECT_FALSE(bus_.car().sleep);
    EXPECT_NEAR(Dent(), 10.0f / 50.0f, 1e-4f);  // the vertex at the contact point moves the full localVector
    // Index 12 is the grid's centre, the vertex lying at the contact point.
    const Vector3 centre = filter_->mesh()->vertices()[12];
    EXPECT_NEAR(centre.z, 5.0f - 0.2f, 1e-4f);

    for (int i = 0; i < 10; ++i) Hit({0, 0, -30}, {0, 0, -1});
    EXPECT_NEAR(Dent(), bus_.car().maximumDamage, 1e-4f);  // pulled back to the limit
}

// The dent starts at 0.2 m. Repair need not reach zero: it ends once the vertices are within the
// minimum distance, then clears its own request and puts the mesh work back to sleep.
TEST_F(DamageTest, RepairBringsTheVerticesBackAndEnds) {
    Hit({0, 0, -10}, {0, 0, -1});
    RunSeconds(1.0f);
    EXPECT_GT(Dent(), 0.1f);  // nothing repairs until asked
    bus_.car().repairNow = true;
    RunSeconds(5.0f);
    EXPECT_LT(Dent(), bus_.car().minimumVertDistanceForDamagedMesh);
    EXPECT_TRUE(bus_.car().sleep);
    EXPECT_FALSE(bus_.car().repairNow);
}

TEST_F(DamageTest, IdleSparksAllFireAtTheContactAndBusyOnesBlockTheRest) {
    const auto& sparks = bus_.car().contactSparkleList;
    ASSERT_EQ(sparks.size(), 5u);
    const Vector3 point{0.3f, 1.2f, 5.0f};
    Hit({0, 0, -10}, {0, 0, -1}, point);
    for (const auto& spark : sparks) {
        EXPECT_TRUE(spark->isPlaying());
        EXPECT_TRUE(spark->emission().enabled);
        EXPECT_EQ(spark->transform().position(), point);
    }
    // No frame runs between the two hits, so the sparks of the first are still playing and must
    // stay at the first point.
    Hit({0, 0, -10}, {0, 0, -1}, Vector3{-0.3f, 1.2f, 5.0f});
    for (const auto& spark : sparks) EXPECT_EQ(spark->transform().position(), point);
}

TEST_F(FlipResetTest, TheDashboardShowsRpmSpeedAndGearAndItsAbsenceIsLoggedOnce) {
    engine::GameObject& board = engine::GameObject::Create("Dashboard");
    auto& inputs = board.AddComponent<vehicle::VehDashboardInputs>();
    inputs.RPMNeedle = Child(board, "RPM", {});
    inputs.KMHNeedle = Child(board, "KMH", {});
    inputs._UIType = vehicle::DashboardUIType::NGUI;
    TestBus bus = MakeBus({0, 0.05f, 0});
    bus.car().dashBoard = true;
    bus.car()._dashboardType = vehicle::DashboardType::NGUIDashboard;
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(inputs.RPM, bus.car().engineRPM);
    EXPECT_FLOAT_EQ(inputs.KMH, bus.car().speed);
    EXPECT_EQ(inputs.Gear, static_cast<float>(bus.car().currentGear));
    // Euler angles read from 0 to 360. At a standstill the needle value is -25 and the needle
    // turns by its negative, so 25 comes back without wrapping.
    const float kmh = inputs.KMHNeedle->transform().eulerAngles().z;
    EXPECT_NEAR(kmh, -bus.car().kmhNeedleRotation, 0.01f);
    EXPECT_NEAR(kmh, 25.0f, 1.0f);  // -(-25) at a standstill
    // This needle turns by a negative angle, which reads back wrapped: a value of 40 reads as 320,
    // and 360 - 320 gives 40 again.
    const float rpm = 360.0f - inputs.RPMNeedle->transform().eulerAngles().z;
    EXPECT_NEAR(rpm, bus.car().smoothedRpmNeedleRotation, 0.01f);

    engine::Object::DestroyImmediate(board);
    // Three frames, so a message repeated each frame would be counted three times; clearing
    // dashBoard goes with the single message.
    RunFrames(3);
    EXPECT_FALSE(bus.car().dashBoard);
    const auto messages = log_.Messages();
    EXPECT_EQ(std::count_if(
                  messages.begin(), messages.end(),
                  [](const std::string& line) { return line.find("If you gonna use NGUI Dashboard") == 0; }),
              1);
}

struct EffectCase {
    const char* what;
    bool running;
    float gas, brake, handbrake;
    bool reversing;
    float roll;  // m/s the bus is set rolling at
    // After a second: the engine sounds' volumes, whether the engine pitch is up, the brake
    // sound's volume, whether the wind blows, the exhaust (rate 0 when off), the lights.
    float engineOn, engineOff;
    bool pitched;
    float brakeVolume;
    bool wind;
    float exhaustRate;
    float brakeLights, reverseLights;
};

class EffectsFollowTheStateTest : public BusTest, public ::testing::WithParamInterface<EffectCase> {};

// Driven by fixed inputs (as by a driver component, so no input step overrides them), the sounds,
// the exhaust and the lights show the state the bus is in.
TEST_P(EffectsFollowTheStateTest, SoundsExhaustAndLightsShowTheState) {
    const EffectCase& c = GetParam();
    Ground();
    TestBus bus = MakeBus({0, 0.05f, 0}, c.running);
    vehicle::VehCarController& car = bus.car();
    auto light = [&](const char* name) {
        // Makes a new child object for the light, so the three groups can be checked
        // independently.
        return engine::Ref<engine::Light>(&Child(*bus.root, name, {}).AddComponent<engine::Light>());
    };
    car.headLights = {light("Head")};
    car.brakeLights = {light("Brake")};
    car.reverseLights = {light("Reverse")};
    auto& exhaust = Child(*bus.root, "Exhaust", {0.9f, 0.5f, -5.2f}).AddComponent<engine::ParticleSystem>();
    car.exhaustGas = {&exhaust};
    // Set before the first frame, or the input step would replace the values below with the state
    // of the keys.
    car.AIController = true;
    car.gasInput = c.gas;
    car.brakeInput = c.brake;
    car.handbrakeInput = c.handbrake;
    car.reversing = c.reversing;
    RunFrames(1);
    if (c.roll != 0.0f) bus.body->SetVelocity({0, 0, c.roll});
    RunSeconds(1.0f);

    EXPECT_NEAR(car.engineSoundOn->volume(), c.engineOn, 1e-4f);
    EXPECT_NEAR(car.engineSoundOff->volume(), c.engineOff, 1e-4f);
    if (c.pitched) {
        EXPECT_GT(car.engineSoundOn->pitch(), car.minEngineSoundPitch);
        // The two engine sounds differ in volume but share one pitch: gas shifts the balance from
        // 0.05 and 0.5 to 0.85 and 0.05.
        EXPECT_EQ(car.engineSoundOff->pitch(), car.engineSoundOn->pitch());
    } else {
        // With the engine off the volumes stay at their idle values of 0.05 and 0.5; the pitch of
        // 0 is what marks it as stopped.
        EXPECT_EQ(car.engineSoundOn->pitch(), 0.0f);
    }
    EXPECT_NEAR(car.brakeSound->volume(), c.brakeVolume, 1e-4f);
    if (c.wind) {
        EXPECT_GT(car.windSound->volume(), 1e-3f);
    } else {
        EXPECT_LT(car.windSound->volume(), 1e-3f);
    }
    // A rate of 0 in the table means the emission is switched off, so the rate itself is compared
    // only for rows above 0.
    EXPECT_EQ(exhaust.emission().enabled, c.exhaustRate > 0.0f);
    if (c.exhaustRate > 0.0f) {
        EXPECT_EQ(exhaust.emission().rateOverTime, c.exhaustRate);
    }
    EXPECT_FALSE(car.headLights[0]->enabled());
    EXPECT_EQ(car.brakeLights[0]->intensity(), c.brakeLights);
    EXPECT_NEAR(car.reverseLights[0]->intensity(), c.reverseLights, 0.01f);
}

// In the reversing row the brake pedal acts as the throttle: gas is 0 and brake 1, yet the engine
// volumes are those of full gas and the brake sound stays at 0.
INSTANTIATE_TEST_SUITE_P(
    States, EffectsFollowTheStateTest,
    ::testing::Values(
        EffectCase{"idle", true, 0, 0, 0, false, 0, 0.05f, 0.5f, true, 0, false, 4, 0, 0},
        EffectCase{"full gas", true, 1, 0, 0, false, 0, 0.85f, 0.05f, true, 0, true, 15, 0, 0},
        EffectCase{"braking at speed", true, 0, 1, 0, false, 20, 0.05f, 0.5f, true, 0.35f, true, 0, 0, 0},
        EffectCase{"handbrake", true, 0, 0, 1, false, 0, 0.05f, 0.5f, true, 0, false, 4, 7, 0},
        EffectCase{"reversing from a slow forward roll", true, 0, 1, 0, true, 3, 0.85f, 0.05f, true, 0, true,
                   4, 0, 1},
        EffectCase{"engine off", false, 0, 0, 0, false, 0, 0.05f, 0.5f, false, 0, false, 0, 0, 0}),
    CaseName{});

TEST_F(FlipResetTest, TheLKeyTogglesTheHeadLightsUnlessADriverComponentDrives) {
    TestBus bus = MakeBus({0, 0.05f, 0});
    vehicle::VehCarController& car = bus.car();
    car.headLights = {Child(*bus.root, "Head", {}).AddComponent<engine::Light>()};
    // The second frame, with the key up, lets the next call count as a new press and not as the
    // same key held.
    auto press = [&] {
        input_->SetKey(engine::KeyCode::L, true);
        RunFrames(1);
        input_->SetKey(engine::KeyCode::L, false);
        RunFrames(1);
    };
    RunFrames(1);
    EXPECT_FALSE(car.headLights[0]->enabled());
    press();
    EXPECT_TRUE(car.headLightsOn);
    EXPECT_TRUE(car.headLights[0]->enabled());
    press();
    EXPECT_FALSE(car.headLights[0]->enabled());
    car.AIController = true;
    // Two presses have left the lights off, so a press that still worked would turn them on and
    // fail the check.
    press();
    EXPECT_FALSE(car.headLights[0]->enabled());
}

}  // namespace
}  // namespace vehicle_test
