// The controller's drive train: motor-torque cut-offs, brakes and ABS, the gearbox thresholds and
// the shift gap, the differential, the steering range and the engine's start, stop and stall.

#include <cmath>

#include "tests/vehicle/bus_fixture.h"
#include "tests/vehicle/case_name.h"

namespace vehicle_test {
namespace {

using engine::Vector3;
using engine::WheelHit;

// A bus standing on the ground whose controller has started and is then switched off, so a test
// can call one drive-train operation at a time without the per-step work overwriting it.
class DriveTrainTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        Ground();
        bus_ = MakeBus({0, 0.05f, 0});
        RunSeconds(1.0f);
        bus_.car().SetEnabled(false);
    }
    void Simulate(int steps) {
        for (int i = 0; i < steps; ++i) engine::Physics::Simulate(kStep);
    }
    // Rolls the bus forwards at `metresPerSecond` until its wheels turn with the ground.
    void Roll(float metresPerSecond) {
        bus_.body->SetVelocity({0, 0, metresPerSecond});
        Simulate(10);
    }
    static float ForwardSlip(const engine::WheelCollider& wheel) {
        WheelHit hit;
        return wheel.GetGroundHit(hit) ? hit.forwardSlip : 0.0f;
    }

    TestBus bus_;
};

struct TorqueCase {
    const char* what;
    float speed;
    bool running, reversing;
    float leftDiff;
    float expected;
};

class MotorTorqueTest : public DriveTrainTest, public ::testing::WithParamInterface<TorqueCase> {};

TEST_P(MotorTorqueTest, TheDrivenWheelGetsTheCurvesTorqueOrNothing) {
    const TorqueCase& c = GetParam();
    vehicle::VehCarController& car = bus_.car();
    car.speed = c.speed;
    car.engineRunning = c.running;
    car.reversing = c.reversing;
    car.gasInput = 1.0f;
    car.brakeInput = 0.5f;
    car.clutchInput = 0.2f;
    car.boostInput = 1.2f;
    car.fuelInput = 1.0f;
    car.leftDiffFactor = c.leftDiff;
    car.rightDiffFactor = 1.0f;
    car.ApplyMotorTorque(bus_.rl(), 1000.0f, true);
    EXPECT_NEAR(bus_.rl().motorTorque(), c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    CutOffs, MotorTorqueTest,
    ::testing::Values(
        TorqueCase{"drives: curve x torque x open clutch x boost", 10, true, false, 1, 1000 * 0.8f * 1.2f},
        TorqueCase{"slower wheel of the pair gets less", 10, true, false, 0.5f, 1000 * 0.8f * 1.2f * 0.5f},
        TorqueCase{"at top speed still drives", 220, true, false, 1, 1000 * 0.8f * 1.2f},
        TorqueCase{"above top speed nothing", 220.5f, true, false, 1, 0},
        TorqueCase{"engine off nothing", 10, false, false, 1, 0},
        TorqueCase{"reverse pedal drives backwards", 50, true, true, 1, -0.5f * 1000 * 0.8f},
        TorqueCase{"reverse above 55 nothing", 56, true, true, 1, 0}),
    CaseName{});

TEST_F(DriveTrainTest, AWheelSpinningPast3000RpmOrSlippingCutsTheTorque) {
    vehicle::VehCarController& car = bus_.car();
    car.gasInput = car.fuelInput = car.leftDiffFactor = car.rightDiffFactor = 1.0f;
    car.engineRunning = true;
    car.clutchInput = 0.0f;
    car.speed = 0.0f;

    // A burnout from rest: the rear wheel slips far past 0.35.
    bus_.rl().SetMotorTorque(8000.0f);
    Simulate(3);
    ASSERT_GT(ForwardSlip(bus_.rl()), 0.35f);
    ASSERT_LT(std::fabs(bus_.rl().rpm()), 3000.0f);
    car.ApplyMotorTorque(bus_.rl(), 1000.0f, true);
    EXPECT_EQ(bus_.rl().motorTorque(), 0.0f);
    car.ASR = false;
    car.ApplyMotorTorque(bus_.rl(), 1000.0f, true);
    EXPECT_GT(bus_.rl().motorTorque(), 0.0f);

    // The front-left wheel over 3000 rpm (lifted off the ground) cuts every driven wheel.
    bus_.rl().SetMotorTorque(0.0f);
    bus_.body->SetIsKinematic(true);
    bus_.root->transform().SetPosition({0, 5, 0});
    bus_.fl().SetMotorTorque(20000.0f);
    Simulate(40);
    ASSERT_GT(std::fabs(bus_.fl().rpm()), 3000.0f);
    car.ApplyMotorTorque(bus_.rr(), 1000.0f, false);
    EXPECT_EQ(bus_.rr().motorTorque(), 0.0f);
}

struct BrakeCase {
    const char* what;
    float handbrake, brake;
    bool reversing;
    float front, rear;
    bool hand;
};

class BrakingTest : public DriveTrainTest, public ::testing::WithParamInterface<BrakeCase> {};

TEST_P(BrakingTest, ThePedalsSetTheWheelsBrakes) {
    const BrakeCase& c = GetParam();
    vehicle::VehCarController& car = bus_.car();
    for (auto* wheel : bus_.wheels) wheel->SetBrakeTorque(123.0f);
    car.handbrakeInput = c.handbrake;
    car.brakeInput = c.brake;
    car.reversing = c.reversing;
    car.hand = !c.hand;
    car.Braking();
    EXPECT_EQ(bus_.fl().brakeTorque(), c.front);
    EXPECT_EQ(bus_.fr().brakeTorque(), c.front);
    EXPECT_EQ(bus_.rl().brakeTorque(), c.rear);
    EXPECT_EQ(bus_.rr().brakeTorque(), c.rear);
    EXPECT_EQ(car.hand, c.hand);
}

INSTANTIATE_TEST_SUITE_P(
    Pedals, BrakingTest,
    ::testing::Values(BrakeCase{"service brake on all four", 0, 0.5f, false, 2000, 2000, false},
                      BrakeCase{"released pedal", 0, 0.05f, false, 0, 0, false},
                      BrakeCase{"exactly at the threshold the brakes hold", 0, 0.1f, false, 123, 123, false},
                      BrakeCase{"reversing on the pedal releases them", 0, 0.5f, true, 0, 0, false},
                      BrakeCase{"handbrake on the rear only", 1, 0.5f, false, 123, 5000, true},
                      BrakeCase{"half a handbrake", 0.5f, 0, false, 123, 2500, true}),
    CaseName{});

TEST_F(DriveTrainTest, AntiLockReleasesALockedWheelUnlessTheHandbrakeIsPulled) {
    vehicle::VehCarController& car = bus_.car();
    Roll(15.0f);
    bus_.fl().SetBrakeTorque(60000.0f);
    Simulate(5);
    ASSERT_LT(ForwardSlip(bus_.fl()), -0.35f);
    car.ApplyBrakeTorque(bus_.fl(), 4000.0f);
    EXPECT_EQ(bus_.fl().brakeTorque(), 0.0f);
    car.handbrakeInput = 0.5f;
    car.ApplyBrakeTorque(bus_.fl(), 4000.0f);
    EXPECT_EQ(bus_.fl().brakeTorque(), 4000.0f);
    car.handbrakeInput = 0.0f;
    car.ABS = false;
    car.ApplyBrakeTorque(bus_.fl(), 4000.0f);
    EXPECT_EQ(bus_.fl().brakeTorque(), 4000.0f);
}

struct GearCase {
    const char* what;
    int gear;
    float speed;
    float roll;  // m/s the bus rolls at (the up shift needs the front-left wheel turning forwards)
    int expected;
};

class GearThresholdTest : public DriveTrainTest, public ::testing::WithParamInterface<GearCase> {};

// Gear speeds 20, 40, 60, ...: up at 1.1 x the gear's speed, down under 0.9 x the lower gear's.
TEST_P(GearThresholdTest, TheAutomaticGearboxShiftsAtItsThresholds) {
    const GearCase& c = GetParam();
    vehicle::VehCarController& car = bus_.car();
    if (c.roll != 0.0f) Roll(c.roll);
    ASSERT_EQ(bus_.fl().rpm() > 0.0f, c.roll > 0.0f);
    car.currentGear = c.gear;
    car.speed = c.speed;
    car.GearBox();
    EXPECT_EQ(car.changingGear, c.expected != c.gear);
    EXPECT_EQ(car.currentGear, c.gear);  // the new gear comes after the gap
    RunSeconds(0.52f);
    EXPECT_EQ(car.currentGear, c.expected);
    EXPECT_FALSE(car.changingGear);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, GearThresholdTest,
                         ::testing::Values(GearCase{"just under the up shift", 0, 21.99f, 5, 0},
                                           GearCase{"up shift", 0, 22.0f, 5, 1},
                                           GearCase{"up shift needs the wheel turning forwards", 0, 30.0f, -3,
                                                    0},
                                           GearCase{"second to third", 1, 44.0f, 5, 2},
                                           GearCase{"no shift past the top gear", 5, 200.0f, 5, 5},
                                           GearCase{"down shift hysteresis keeps the gear", 2, 36.1f, 5, 2},
                                           GearCase{"down shift", 2, 35.9f, 5, 1},
                                           GearCase{"down shift at a standstill", 1, 0.0f, -3, 0}),
                         CaseName{});

TEST_F(DriveTrainTest, DifferentialAtAStandstillSharesTheDriveEvenly) {
    vehicle::VehCarController& car = bus_.car();
    // Lifted, with the rear wheels braked to a stop: both turn at exactly 0 rpm.
    bus_.body->SetIsKinematic(true);
    bus_.root->transform().SetPosition({0, 5, 0});
    bus_.rl().SetBrakeTorque(1e5f);
    bus_.rr().SetBrakeTorque(1e5f);
    Simulate(5);
    ASSERT_EQ(bus_.rl().rpm(), 0.0f);
    ASSERT_EQ(bus_.rr().rpm(), 0.0f);
    car.Differential();
    EXPECT_EQ(car.leftDiffFactor, 1.0f);
    EXPECT_EQ(car.rightDiffFactor, 1.0f);
    EXPECT_EQ(car.diffRPM, 0.0f);

    // Only the rear left spinning: the standing right wheel gets less.
    bus_.rl().SetBrakeTorque(0.0f);
    bus_.rl().SetMotorTorque(1000.0f);
    Simulate(10);
    car.Differential();
    const float left = std::fabs(bus_.rl().rpm());
    ASSERT_GT(left, 55.0f);
    EXPECT_EQ(car.diffRPM, -50.0f);
    EXPECT_FLOAT_EQ(car.rightDiffFactor, (left + 5.0f - 50.0f) / left);
    EXPECT_EQ(car.leftDiffFactor, 1.0f);

    car.useDifferential = false;
    car.Differential();
    EXPECT_EQ(car.rightDiffFactor, 1.0f);
}

TEST_F(DriveTrainTest, TheSteeringRangeNarrowsWithSpeed) {
    vehicle::VehCarController& car = bus_.car();
    const std::pair<float, float> table[] = {{0, 40}, {40, 23}, {80, 6}, {150, 6}};
    for (auto [speedUnits, angle] : table) {
        bus_.body->SetVelocity({0, 0, speedUnits / 3.0f});
        car.Engine();
        EXPECT_NEAR(car.steerAngle, angle, 1e-3f) << speedUnits;
        car.steerInput = -2.0f;  // tilt is not clamped; the wheel angle is
        car.ApplySteering(bus_.fl());
        EXPECT_NEAR(bus_.fl().steerAngle(), -angle, 1e-3f) << speedUnits;
    }
}

class EngineTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        Ground();
        bus_ = MakeBus({0, 0.05f, 0}, false);
    }
    TestBus bus_;
};

TEST_F(EngineTest, StartingTakesASecondAndSettlesAfterAnother) {
    vehicle::VehCarController& car = bus_.car();
    RunFrames(1);
    car.KillOrStartEngine();
    EXPECT_TRUE(car.engineStarting);
    EXPECT_FALSE(car.engineRunning);
    RunSeconds(0.5f);
    car.KillOrStartEngine();  // ignored while starting
    RunSeconds(0.52f);
    EXPECT_TRUE(car.engineRunning);
    car.KillOrStartEngine();  // still ignored
    EXPECT_TRUE(car.engineRunning);
    RunSeconds(1.0f);
    EXPECT_FALSE(car.engineStarting);
    EXPECT_GT(car.engineRPM, car.minEngineRPM * 0.5f);
    car.KillOrStartEngine();
    EXPECT_FALSE(car.engineRunning);
}

TEST_F(EngineTest, AStalledEngineStaysOffAndItsRpmSinks) {
    vehicle::VehCarController& car = bus_.car();
    car.engineRunning = true;
    RunFrames(1);
    car.engineRPM = 100.0f;  // below half idle
    RunFrames(1);
    EXPECT_FALSE(car.engineRunning);
    EXPECT_EQ(car.fuelInput, 0.0f);
    RunSeconds(3.0f);
    EXPECT_FALSE(car.engineRunning);
    EXPECT_LT(std::fabs(car.engineRPM), 50.0f);

    car.canEngineStall = false;
    car.engineRunning = true;
    car.fuelInput = 1.0f;
    car.engineRPM = 100.0f;
    RunSeconds(2.0f);
    EXPECT_TRUE(car.engineRunning);
    EXPECT_NEAR(car.engineRPM, car.minEngineRPM, 100.0f);  // back at idle
}

}  // namespace
}  // namespace vehicle_test
