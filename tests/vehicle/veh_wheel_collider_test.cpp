/*
 * Drives a small four-wheel car over generated ground and checks how VehWheelCollider eases wheel
 * stiffness and lays skidmarks. MakeCar builds the car, the ground comes from the GroundTest
 * fixture's helpers, and RunSteps advances physics before the public state of wheels, grips and
 * marks is read back. The parameterized suite compares every step with a closed formula, the
 * WheelGrip tests take single edge cases, and WheelSkidmarks starts from a car already settled on
 * a road. Ground materials have to be added before they are loaded or a car is stepped on them.
 */
#include "vehicle/veh_wheel_collider.h"

#include <array>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "platform/physics/rigidbody.h"
#include "tests/vehicle/ground_fixture.h"
#include "vehicle/veh_car_controller.h"
#include "vehicle/veh_skidmarks.h"

namespace vehicle_test {
namespace {

using vehicle_test::PrintTo;

using engine::Vector3;
using vehicle::VehWheelCollider;

// A small four-wheel car whose wheels carry VehWheelCollider, authored with forward stiffness 1.2
// and sideways 0.9. Its controller, when it has one, stays disabled: only its ground flag is read.
struct Car {
    engine::GameObject* root = nullptr;
    engine::Rigidbody* body = nullptr;
    // Null when MakeCar is called without a controller.
    vehicle::VehCarController* controller = nullptr;
    std::array<engine::WheelCollider*, 4> wheels{};  // front left, front right, rear left, rear right
    std::array<VehWheelCollider*, 4> grips{};
};

// The two stiffnesses differ, so a check that mixed up the forward and sideways curves would fail.
constexpr float kForwardStiffness = 1.2f;
constexpr float kSidewaysStiffness = 0.9f;

// Builds the car at `position`. `splatMap` is stored on the controller, so without a controller it
// has no effect; the case "terrain layers unread without controller" relies on that.
Car MakeCar(Vector3 position, bool withController, bool splatMap = false) {
    Car car;
    car.root = &engine::GameObject::Create("Car");
    car.root->transform().SetPosition(position);
    if (withController) {
        car.controller = &car.root->AddComponent<vehicle::VehCarController>();
        car.controller->SetEnabled(false);
        car.controller->UseTerrainSplatMapForGroundPhysic = splatMap;
    }
    engine::GameObject& shell = engine::GameObject::Create("Shell");
    shell.transform().SetParent(&car.root->transform(), false);
    shell.transform().SetLocalPosition({0, 1.0f, 0});
    // A box 0.6 high centred at 1.0 has its underside at 0.7, above the wheel mounts at 0.4, so
    // the wheels carry the car and not the shell.
    shell.AddComponent<engine::BoxCollider>().SetSize({1.8f, 0.6f, 4.0f});
    // The order must match the one noted on Car::wheels: negative x is left, positive z is front.
    // Tests pick wheels by index, 2 and 3 being the rear pair.
    const std::array<Vector3, 4> places{
        {{-0.8f, 0.4f, 1.4f}, {0.8f, 0.4f, 1.4f}, {-0.8f, 0.4f, -1.4f}, {0.8f, 0.4f, -1.4f}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        engine::GameObject& holder = engine::GameObject::Create("Wheel" + std::to_string(i));
        holder.transform().SetParent(&car.root->transform(), false);
        holder.transform().SetLocalPosition(places[i]);
        auto& wheel = holder.AddComponent<engine::WheelCollider>();
        wheel.SetRadius(0.35f);
        wheel.SetSuspensionDistance(0.2f);
        wheel.SetSuspensionSpring({30000.0f, 3000.0f, 0.5f});
        // The curve is a local copy: only its stiffness changes, and nothing reaches the wheel
        // until it is set back.
        auto forward = wheel.forwardFriction();
        forward.stiffness = kForwardStiffness;
        wheel.SetForwardFriction(forward);
        auto sideways = wheel.sidewaysFriction();
        sideways.stiffness = kSidewaysStiffness;
        wheel.SetSidewaysFriction(sideways);
        car.wheels[i] = &wheel;
        // Added after both curves are written, so the stiffness it records as its starting point
        // is the authored 1.2 and 0.9.
        car.grips[i] = &holder.AddComponent<VehWheelCollider>();
    }
    car.body = &car.root->AddComponent<engine::Rigidbody>();
    car.body->SetMass(1200.0f);
    return car;
}

// Where the car stands and what it reads: each case names the factor the grip moves towards, or
// none when the stiffness must stay as authored.
enum class Ground {
    Plain,
    GrassSlab,
    SandSlab,
    TerrainAsphalt,
    TerrainSand,
    TerrainGrass,
    TerrainBlend,
    GrassTerrain
};

struct GripCase {
    const char* what;
    Ground ground;
    bool controller;
    bool splatMap;
    std::optional<float> factor;
};

class GripByGround : public GroundTest, public ::testing::WithParamInterface<GripCase> {
  protected:
    // Lays the ground around the origin, where the cars are placed. The materials are added first
    // because the two loads below look them up.
    void Build(Ground ground) {
        AddGroundMaterials();
        const auto grass = vehicle::LoadGrassPhysicsMaterial();
        const auto sand = vehicle::LoadSandPhysicsMaterial();
        switch (ground) {
            case Ground::Plain:
                Slab("Road", 0, 0, 40);
                break;
            case Ground::GrassSlab:
                Slab("Grass", 0, 0, 40, grass);
                break;
            case Ground::SandSlab:
                Slab("Sand", 0, 0, 40, sand);
                break;
            case Ground::TerrainAsphalt:
                // Weights are in the order asphalt, sand, grass, and a layer decides the ground
                // only when it weighs more than 0.5.
                Patch({0.9f, 0.1f, 0.0f});
                break;
            case Ground::TerrainSand:
                Patch({0.1f, 0.6f, 0.3f});
                break;
            case Ground::TerrainGrass:
                Patch({0.0f, 0.2f, 0.8f});
                break;
            case Ground::TerrainBlend:
                // The heaviest layer has 0.4, so no layer decides.
                Patch({0.4f, 0.3f, 0.3f});
                break;
            case Ground::GrassTerrain:
                // Asphalt by its layers, grass by its material.
                Patch({1.0f, 0.0f, 0.0f}).GetComponent<engine::TerrainCollider>()->SetSharedMaterial(grass);
                break;
        }
    }
    // A 40 by 40 patch starting at -20 on x and z has the origin in its middle, so all four wheels
    // stand on it.
    engine::GameObject& Patch(const std::vector<float>& weights) {
        return TerrainPatch("Terrain", {-20, 0, -20}, FlatData({40, 1, 40}, 16, weights));
    }
};

// Works the expected stiffness out from the step number alone, so an error in one step cannot hide
// in the next. On grass (factor 3) the forward value heads for 1.2 / 3 = 0.4: it is 0.4 + 0.8 x
// 0.9 = 1.12 after one step and about 0.497 after twenty.
TEST_P(GripByGround, StiffnessMovesATenthOfTheWayEachStep) {
    const GripCase& c = GetParam();
    Build(c.ground);
    const Car car = MakeCar({0, 0.3f, 0}, c.controller, c.splatMap);
    // With no factor the stiffness must stay put, which the formula gives at f = 1: the part that
    // decays is zero. This suite therefore cannot tell "no ground" from asphalt;
    // KeepsTheLastGripWhereNoLayerWeighsOverHalf does.
    const float f = c.factor.value_or(1.0f);
    for (int step = 1; step <= 20; ++step) {
        RunSteps(1);
        // s_n = org / f + (org - org / f) x 0.9^n at k = clamp(5 x 0.02, 0, 1) = 0.1.
        const float left = std::pow(0.9f, float(step));
        for (const engine::WheelCollider* wheel : car.wheels) {
            ASSERT_NEAR(wheel->forwardFriction().stiffness, kForwardStiffness * (1 / f + (1 - 1 / f) * left),
                        1e-5f)
                << "step " << step;
            ASSERT_NEAR(wheel->sidewaysFriction().stiffness,
                        kSidewaysStiffness * (1 / f + (1 - 1 / f) * left), 1e-5f)
                << "step " << step;
        }
    }
    // The recorded originals must survive the easing. Were they overwritten with the eased value,
    // the target would shrink with every step.
    EXPECT_EQ(car.grips[0]->orgForwardStiffness, kForwardStiffness);
    EXPECT_EQ(car.grips[0]->orgSidewaysStiffness, kSidewaysStiffness);
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, GripByGround,
    ::testing::Values(
        GripCase{"plain road", Ground::Plain, true, false, 1.0f},
        GripCase{"grass material", Ground::GrassSlab, true, false, 3.0f},
        GripCase{"sand material", Ground::SandSlab, true, false, 2.0f},
        GripCase{"sand material without controller", Ground::SandSlab, false, false, 2.0f},
        GripCase{"terrain asphalt layer", Ground::TerrainAsphalt, true, true, 1.0f},
        GripCase{"terrain sand layer", Ground::TerrainSand, true, true, 2.0f},
        GripCase{"terrain grass layer", Ground::TerrainGrass, true, true, 3.0f},
        GripCase{"terrain without a heavy layer keeps its grip", Ground::TerrainBlend, true, true,
                 std::nullopt},
        GripCase{"terrain layers unread with splat maps off", Ground::TerrainGrass, true, false, 1.0f},
        GripCase{"terrain layers unread without controller", Ground::TerrainGrass, false, true, 1.0f},
        GripCase{"splat maps win over the terrain's material", Ground::GrassTerrain, true, true, 1.0f},
        GripCase{"terrain material with splat maps off", Ground::GrassTerrain, true, false, 3.0f}),
    CaseName{});

using WheelGrip = GroundTest;

// Softens one wheel by hand on the blended terrain and expects the exact same value ten steps
// later. Had the blend counted as asphalt, those steps would have pulled the grip back up towards
// 1.2.
TEST_F(WheelGrip, KeepsTheLastGripWhereNoLayerWeighsOverHalf) {
    AddGroundMaterials();
    TerrainPatch("Blend", {-20, 0, -20}, FlatData({40, 1, 40}, 16, {0.4f, 0.3f, 0.3f}));
    const Car car = MakeCar({0, 0.3f, 0}, true, true);
    RunSteps(1);
    car.grips[0]->SetWheelStiffnessByGroundPhysic(3.0f);
    const float softened = car.wheels[0]->forwardFriction().stiffness;
    ASSERT_LT(softened, kForwardStiffness);
    RunSteps(10);
    EXPECT_EQ(car.wheels[0]->forwardFriction().stiffness, softened);
}

// Two terrains exist and the car stands on the grass one. After 40 steps the stiffness is 0.4 +
// 0.8 x 0.9^40, about 0.412, which is within the 0.02 allowed; reading the asphalt terrain would
// leave it at 1.2.
TEST_F(WheelGrip, ReadsTheTerrainUnderTheWheelNotTheActiveOne) {
    AddGroundMaterials();
    TerrainPatch("Grass", {-20, 0, -20}, FlatData({40, 1, 40}, 16, {0.0f, 0.0f, 1.0f}));
    TerrainPatch("Asphalt", {100, 0, -20}, FlatData({40, 1, 40}, 16, {1.0f, 0.0f, 0.0f}));  // active
    const Car car = MakeCar({0, 0.3f, 0}, true, true);
    RunSteps(40);
    EXPECT_NEAR(car.wheels[0]->forwardFriction().stiffness, kForwardStiffness / 3, 0.02f);
}

// The factor is a divisor, so zero would give an infinite target and infinity a target of no grip
// at all. NaN is in the list because it compares false with everything and slips past a plain
// "less than or equal to zero" test.
TEST_F(WheelGrip, AFactorThatIsNotPositiveChangesNothing) {
    Slab("Road", 0, 0, 40);
    const Car car = MakeCar({0, 0.3f, 0}, false);
    RunSteps(1);
    for (const float factor :
         {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        car.grips[1]->SetWheelStiffnessByGroundPhysic(factor);
        EXPECT_EQ(car.wheels[1]->forwardFriction().stiffness, kForwardStiffness) << factor;
    }
}

// At a step of 0.25 s the easing share is 5 x 0.25 = 1.25, clamped to 1, so a single step lands on
// 0.9 / 3 = 0.3. Without the clamp it would overshoot to 0.15.
TEST_F(WheelGrip, ALongStepSetsTheGripAtOnce) {
    engine::Time::SetFixedDeltaTime(0.25f);
    // The comma operator runs AddGroundMaterials before the load, which needs the material to be
    // there.
    Slab("Grass", 0, 0, 40, (AddGroundMaterials(), vehicle::LoadGrassPhysicsMaterial()));
    const Car car = MakeCar({0, 0.3f, 0}, true);
    // The clock moves by one whole fixed step before the frame runs.
    clock_->Advance(0.25);
    engine::FrameLoop::RunFrame();
    EXPECT_FLOAT_EQ(car.wheels[2]->sidewaysFriction().stiffness, kSidewaysStiffness / 3);
}

TEST_F(WheelGrip, WithoutSkidmarkManagerEachWheelSaysSoAndStillGrips) {
    AddGroundMaterials();
    Slab("Sand", 0, 0, 40, vehicle::LoadSandPhysicsMaterial());
    const Car car = MakeCar({0, 0.3f, 0}, true);
    RunSteps(1);
    int said = 0;
    // Each line holding the text adds 1, so the total of 4 means one message per wheel.
    for (const auto& line : log_.Messages())
        said +=
            line.find(
                "No skidmarks object found. Skidmarks will not be drawn. Drag ''VehSkidmarksManager'' from "
                "Prefabs folder, and drop on to your existing scene...") != std::string::npos;
    EXPECT_EQ(said, 4);
    EXPECT_LT(car.wheels[0]->forwardFriction().stiffness, kForwardStiffness);
}

class WheelSkidmarks : public GroundTest {
  protected:
    void SetUp() override {
        GroundTest::SetUp();
        Slab("Road", 0, 0, 400);
        // Created before the car, so the manager already exists whenever a wheel looks for it.
        marks_ = &engine::GameObject::Create("VehSkidmarksManager").AddComponent<vehicle::VehSkidmarks>();
        car_ = MakeCar({0, 0.25f, 0}, true);
        RunSteps(50);  // settle on the suspension
    }
    // The rear right wheel, which is also one of the two driven in the spinning test.
    VehWheelCollider& grip() const { return *car_.grips[3]; }

    vehicle::VehSkidmarks* marks_ = nullptr;
    Car car_;
};

// The first section of a strip has LastIndex -1, and a later one points back to the section before
// it.
TEST_F(WheelSkidmarks, ASlideLaysAStripTwoStepsAheadOfTheContact) {
    car_.body->SetVelocity({6, 0, 0});  // sliding sideways
    RunSteps(2);                        // the step that slides, then the one that reads its contact
    ASSERT_GT(grip().sidewaysSlip, 0.25f);
    const int first = grip().lastSkidmark;
    ASSERT_GE(first, 0);
    EXPECT_EQ(marks_->skidmarkSections[first].LastIndex, -1);

    // Contact and velocity are taken before the next step, because that step places its mark from
    // them. The offset is velocity x 0.04, two steps of 0.02 s: at 6 m/s the mark lies 0.24 m
    // ahead, lifted 0.02 along the normal.
    engine::WheelHit hit;
    ASSERT_TRUE(car_.wheels[3]->GetGroundHit(hit));
    const Vector3 velocity = car_.body->velocity();
    RunSteps(1);
    const int next = grip().lastSkidmark;
    ASSERT_GT(next, first);
    const vehicle::MarkSection& section = marks_->skidmarkSections[next];
    EXPECT_EQ(section.LastIndex, first);
    EXPECT_EQ(section.Pos, hit.point + velocity * 0.04f + hit.normal * 0.02f);
    // Both slips add up and the sum is capped at 1: forward 0.5 and sideways 0.6 would give 0.2 +
    // 0.3 = 0.5.
    EXPECT_FLOAT_EQ(section.Intensity,
                    std::fmin(grip().forwardSlip / 2.5f + grip().sidewaysSlip * 0.5f, 1.0f));
}

// The slide opens a strip first, since ending one can only be seen when one is open. With both
// velocities zeroed, a single step must bring lastSkidmark back to -1.
TEST_F(WheelSkidmarks, RollingWithoutSlipEndsTheStrip) {
    car_.body->SetVelocity({6, 0, 0});
    RunSteps(2);
    ASSERT_GE(grip().lastSkidmark, 0);
    car_.body->SetVelocity({0, 0, 0});
    car_.body->SetAngularVelocity({0, 0, 0});
    RunSteps(1);
    EXPECT_EQ(grip().lastSkidmark, -1);
}

// Slip alone must not draw. The two asserts establish strong slip at low speed, so the missing
// mark cannot come from a wheel that simply gripped.
TEST_F(WheelSkidmarks, ASpinningWheelOnAStandingCarLeavesNoMark) {
    // Full power on the rear wheels from rest: they spin up long before the car reaches 1 m/s.
    car_.wheels[2]->SetMotorTorque(5000);
    car_.wheels[3]->SetMotorTorque(5000);
    // A value other than -1 shows that the strip is actively closed, not merely never opened.
    grip().lastSkidmark = 12;  // an open strip from before
    RunSteps(2);
    ASSERT_GT(grip().forwardSlip, 0.5f);
    ASSERT_LE(car_.body->velocity().magnitude(), 1.0f);
    EXPECT_EQ(grip().lastSkidmark, -1);
    EXPECT_EQ(marks_->numMarks, 0);
}

}  // namespace
}  // namespace vehicle_test
