// The controller's drive train: motor-torque cut-offs, brakes and ABS, the gearbox thresholds and
// the shift gap, the differential, the steering range and the engine's start, stop and stall; the
// drive layouts (front, rear, all and extra wheels), the manual gearbox, reverse with and without
// automatic reverse, the anti-roll bars and the yaw assist, and the engine kill.

#include <array>
#include <cmath>
#include <vector>

#include "platform/anim/particle_system.h"
#include "tests/vehicle/bus_fixture.h"
#include "tests/vehicle/case_name.h"

namespace vehicle_test {
namespace {

using engine::Vector3;
using engine::WheelHit;
using vehicle_test::PrintTo;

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

struct LayoutCase {
    const char* what;
    vehicle::WheelType driven;
    bool extraWheel, driveExtra;
    std::array<float, 5> shares;  // of engineTorque at FL, FR, RL, RR and the extra rear wheel
};

class DriveLayoutTest : public BusTest, public ::testing::WithParamInterface<LayoutCase> {};

// Each layout gives its wheels their share of the engine's torque, and the bus pulls away on them.
TEST_P(DriveLayoutTest, TheLayoutDrivesItsWheels) {
    const LayoutCase& c = GetParam();
    Ground();
    TestBus bus = MakeBus({0, 0.05f, 0});
    vehicle::VehCarController& car = bus.car();
    car._wheelTypeChoise = c.driven;
    car.applyEngineTorqueToExtraRearWheelColliders = c.driveExtra;
    std::vector<engine::WheelCollider*> wheels(bus.wheels.begin(), bus.wheels.end());
    if (c.extraWheel) {  // a tandem axle's left wheel, ahead of the rear pair
        engine::GameObject& holder = Child(*bus.root, "Extra Collider", {-1.1f, 0.65f, -2.3f});
        auto& extra = holder.AddComponent<engine::WheelCollider>();
        extra.SetRadius(0.5f);
        extra.SetMass(80.0f);
        extra.SetSuspensionDistance(0.3f);
        extra.SetSuspensionSpring(bus.rl().suspensionSpring());
        car.ExtraRearWheelsCollider = {&extra};
        car.ExtraRearWheelsTransform = {&Child(*bus.root, "Extra Model", {-1.1f, 0.65f, -2.3f}).transform()};
        wheels.push_back(&extra);
    }
    RunSeconds(1.0f);

    // One engine step with the pedal down and the clutch closed, at a standstill (flat torque curve).
    car.SetEnabled(false);
    for (auto* wheel : wheels) wheel->SetMotorTorque(0.0f);
    car.gasInput = 1.0f;
    car.clutchInput = 0.0f;
    car.leftDiffFactor = car.rightDiffFactor = 1.0f;
    car.Engine();
    for (std::size_t i = 0; i < wheels.size(); ++i)
        EXPECT_FLOAT_EQ(wheels[i]->motorTorque(), c.shares[i] * car.engineTorque) << "wheel " << i;

    car.SetEnabled(true);
    input_->SetKey(engine::KeyCode::UpArrow, true);
    RunSeconds(3.0f);
    EXPECT_GT(bus.root->transform().InverseTransformDirection(bus.body->velocity()).z, 1.0f);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (c.shares[i] == 0.0f) {
            EXPECT_EQ(wheels[i]->motorTorque(), 0.0f) << "wheel " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DriveLayoutTest,
    ::testing::Values(
        LayoutCase{"rear wheel drive", vehicle::WheelType::RWD, false, true, {0, 0, 1, 1, 0}},
        LayoutCase{"front wheel drive", vehicle::WheelType::FWD, false, true, {1, 1, 0, 0, 0}},
        LayoutCase{
            "all wheel drive halves each", vehicle::WheelType::AWD, false, true, {0.5f, 0.5f, 0.5f, 0.5f, 0}},
        LayoutCase{"a driven extra rear wheel gets the full torque",
                   vehicle::WheelType::RWD,
                   true,
                   true,
                   {0, 0, 1, 1, 1}},
        LayoutCase{
            "an extra rear wheel left undriven", vehicle::WheelType::FWD, true, false, {1, 1, 0, 0, 0}}),
    CaseName{});

struct ManualCase {
    const char* what;
    int gear;
    std::vector<engine::KeyCode> keys;  // one frame each, in turn
    float roll;                         // m/s the bus rolls at
    int expected;
};

class ManualGearboxTest : public BusTest, public ::testing::WithParamInterface<ManualCase> {};

// With the automatic off only the shift buttons change gear, after the same half-second gap; a
// down-shift is taken even while another change is under way.
TEST_P(ManualGearboxTest, TheShiftButtonsChangeGear) {
    const ManualCase& c = GetParam();
    Ground();
    TestBus bus = MakeBus({0, 0.05f, 0});
    vehicle::VehCarController& car = bus.car();
    car.automaticGear = false;
    RunSeconds(0.5f);
    car.currentGear = c.gear;
    if (c.roll != 0.0f) bus.body->SetVelocity({0, 0, c.roll});
    for (engine::KeyCode key : c.keys) {
        input_->SetKey(key, true);
        RunFrames(1);
        input_->SetKey(key, false);
    }
    EXPECT_EQ(car.changingGear, c.expected != c.gear);
    RunSeconds(0.6f);
    EXPECT_EQ(car.currentGear, c.expected);
    EXPECT_FALSE(car.changingGear);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ManualGearboxTest,
    ::testing::Values(
        ManualCase{"up", 0, {engine::KeyCode::E}, 0, 1}, ManualCase{"down", 2, {engine::KeyCode::Q}, 0, 1},
        ManualCase{"down while an up shift is under way", 2, {engine::KeyCode::E, engine::KeyCode::Q}, 0, 1},
        ManualCase{"no up past the top gear", 5, {engine::KeyCode::E}, 0, 5},
        ManualCase{"no down below first", 0, {engine::KeyCode::Q}, 0, 0},
        ManualCase{"speed alone shifts nothing", 0, {}, 15.0f, 0}),
    CaseName{});

struct ReverseCase {
    const char* what;
    bool autoReverse;
    bool pressAgain;  // let the pedal up once the bus stands, then press it again
    bool reverses;
};

class ReverseTest : public BusTest, public ::testing::WithParamInterface<ReverseCase> {};

// The brake pedal drives backwards once the bus is almost still; without automatic reverse only a
// fresh press at a standstill does, and the pedal held from speed keeps the bus standing.
TEST_P(ReverseTest, TheBrakePedalReversesAsTheModeSays) {
    const ReverseCase& c = GetParam();
    Ground();
    TestBus bus = MakeBus({0, 0.05f, 0});
    vehicle::VehCarController& car = bus.car();
    car.autoReverse = c.autoReverse;
    auto forward = [&] { return bus.root->transform().InverseTransformDirection(bus.body->velocity()).z; };
    input_->SetKey(engine::KeyCode::UpArrow, true);
    RunSeconds(3.0f);
    ASSERT_GT(forward(), 2.0f);
    input_->SetKey(engine::KeyCode::UpArrow, false);
    input_->SetKey(engine::KeyCode::DownArrow, true);
    for (int frame = 0; frame < 500 && forward() > 0.05f; ++frame) RunFrames(1);
    if (c.pressAgain) {
        RunSeconds(0.5f);
        input_->SetKey(engine::KeyCode::DownArrow, false);
        RunSeconds(0.5f);
        input_->SetKey(engine::KeyCode::DownArrow, true);
    }
    RunSeconds(3.0f);
    EXPECT_EQ(car.reversing, c.reverses);
    if (c.reverses) {
        EXPECT_LT(forward(), -0.5f);
        EXPECT_LT(bus.rl().motorTorque(), 0.0f);
        EXPECT_EQ(bus.rl().brakeTorque(), 0.0f);
    } else {
        EXPECT_LT(std::fabs(forward()), 0.01f);
        EXPECT_EQ(bus.rl().brakeTorque(), car.brake * car.brakeInput);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ReverseTest,
    ::testing::Values(ReverseCase{"automatic: the held pedal reverses", true, false, true},
                      ReverseCase{"not automatic: the held pedal keeps it standing", false, false, false},
                      ReverseCase{"not automatic: a fresh press reverses", false, true, true}),
    CaseName{});

// Two buses side by side, their controllers stopped after start so a test can run one drive-train
// operation by hand every physics step.
class TwinBusTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        Ground();
        buses_ = {MakeBus({-10, 0.05f, 0}), MakeBus({10, 0.05f, 0})};
        RunSeconds(1.0f);
        for (TestBus& bus : buses_) bus.car().SetEnabled(false);
    }
    template <class PerStep>
    void Simulate(float seconds, PerStep perStep) {
        for (int i = 0; i < std::lround(seconds / kStep); ++i) {
            for (TestBus& bus : buses_) perStep(bus);
            engine::Physics::Simulate(kStep);
        }
    }
    std::array<TestBus, 2> buses_;
};

// Under the same roll torque the bars stiffen the roll: per axle the springs k and the bar (its
// force antiRoll x the travel difference as a share of the suspension distance s) give
// x (k + 2 antiRoll / s), so the bars shrink the difference in extension by k / (k + 2 antiRoll / s).
TEST_F(TwinBusTest, AntiRollBarsStiffenTheRollAsTheirRateSays) {
    buses_[0].car().antiRoll = 0.0f;
    constexpr float kRollTorque = 20000.0f;
    Simulate(3.0f, [&](TestBus& bus) {
        bus.body->AddTorque(bus.root->transform().forward() * kRollTorque);
        bus.car().AntiRollBars();
    });
    auto extension = [](const engine::WheelCollider& wheel) {
        WheelHit hit;
        EXPECT_TRUE(wheel.GetGroundHit(hit));
        return -wheel.transform().InverseTransformPoint(hit.point).y - wheel.radius();
    };
    std::array<float, 2> rear{}, front{};
    for (std::size_t i = 0; i < 2; ++i) {
        front[i] = extension(buses_[i].fl()) - extension(buses_[i].fr());
        rear[i] = extension(buses_[i].rl()) - extension(buses_[i].rr());
    }
    ASSERT_GT(std::fabs(rear[0]), 0.02f);  // the torque does roll the bus without bars
    const float k = buses_[0].rl().suspensionSpring().spring, s = buses_[0].rl().suspensionDistance();
    const float expected = k / (k + 2.0f * buses_[1].car().antiRoll / s);
    EXPECT_NEAR(rear[1] / rear[0], expected, 0.03f);
    EXPECT_NEAR(front[1] / front[0], expected, 0.03f);
}

// With both rear wheels on the ground the bars' step adds steer x gas x 2000 N m about the bus's up
// axis: on tyres without grip it turns the bus exactly as that torque put on by hand turns its twin.
TEST_F(TwinBusTest, TheYawAssistTurnsTheBusUnderPower) {
    for (TestBus& bus : buses_) {
        for (auto* wheel : bus.wheels) {
            auto grip = wheel->forwardFriction();
            grip.stiffness = 0.0f;
            wheel->SetForwardFriction(grip);
            grip = wheel->sidewaysFriction();
            grip.stiffness = 0.0f;
            wheel->SetSidewaysFriction(grip);
        }
    }
    struct Case {
        float steer, gas;
    };
    for (const Case c : {Case{1.0f, 1.0f}, Case{-0.5f, 0.6f}, Case{1.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "steer " << c.steer << " gas " << c.gas);
        const float torque = c.steer * c.gas * 2000.0f;
        const std::array<float, 2> before{HeadingOf(buses_[0].root->transform()),
                                          HeadingOf(buses_[1].root->transform())};
        buses_[0].car().steerInput = c.steer;
        buses_[0].car().gasInput = c.gas;
        Simulate(1.0f, [&](TestBus& bus) {
            if (&bus == &buses_[0]) {
                bus.car().AntiRollBars();
            } else {
                bus.body->AddTorque(bus.root->transform().up() * torque);
            }
        });
        const float assisted = HeadingOf(buses_[0].root->transform()) - before[0],
                    byHand = HeadingOf(buses_[1].root->transform()) - before[1];
        EXPECT_NEAR(assisted, byHand, 0.02f * std::fabs(byHand) + 1e-3f);
        if (torque > 0.0f) {
            EXPECT_GT(assisted, 0.5f);  // turned right
        } else if (torque < 0.0f) {
            EXPECT_LT(assisted, -0.2f);
        }
        for (TestBus& bus : buses_) bus.body->SetAngularVelocity(Vector3::zero);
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

struct KillCase {
    const char* what;
    bool canStall;
};

class EngineKillTest : public BusTest, public ::testing::WithParamInterface<KillCase> {};

// The I key stops a running engine at once, and it stays stopped with the gas held, whether or not
// it may stall: its speed sinks, no wheel is driven, the engine sound and the exhaust die; the same
// key starts it again.
TEST_P(EngineKillTest, TheKilledEngineStaysStoppedUntilStartedAgain) {
    Ground();
    TestBus bus = MakeBus({0, 0.05f, 0});
    vehicle::VehCarController& car = bus.car();
    car.canEngineStall = GetParam().canStall;
    auto& exhaust = Child(*bus.root, "Exhaust", {0.9f, 0.5f, -5.2f}).AddComponent<engine::ParticleSystem>();
    car.exhaustGas = {&exhaust};
    RunSeconds(1.0f);
    ASSERT_TRUE(exhaust.emission().enabled);

    input_->SetKey(engine::KeyCode::I, true);
    RunFrames(1);
    input_->SetKey(engine::KeyCode::I, false);
    EXPECT_FALSE(car.engineRunning);
    input_->SetKey(engine::KeyCode::UpArrow, true);
    bool ranAgain = false;
    for (int frame = 0; frame < 250; ++frame) {
        RunFrames(1);
        ranAgain |= car.engineRunning || car.engineStarting;
    }
    EXPECT_FALSE(ranAgain);
    EXPECT_LT(std::fabs(car.engineRPM), 50.0f);
    EXPECT_EQ(bus.rl().motorTorque(), 0.0f);
    EXPECT_EQ(bus.rr().motorTorque(), 0.0f);
    EXPECT_LT(bus.body->velocity().magnitude(), 0.05f);
    EXPECT_EQ(car.engineSoundOn->pitch(), 0.0f);
    EXPECT_FALSE(exhaust.emission().enabled);

    input_->SetKey(engine::KeyCode::I, true);
    RunFrames(1);
    input_->SetKey(engine::KeyCode::I, false);
    EXPECT_TRUE(car.engineStarting);
    RunSeconds(2.1f);
    EXPECT_TRUE(car.engineRunning);
    EXPECT_FALSE(car.engineStarting);
    EXPECT_TRUE(exhaust.emission().enabled);
}

INSTANTIATE_TEST_SUITE_P(Stalling, EngineKillTest,
                         ::testing::Values(KillCase{"may stall", true}, KillCase{"never stalls", false}),
                         CaseName{});

}  // namespace
}  // namespace vehicle_test
